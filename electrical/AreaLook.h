#pragma once
// What the areas' mode buttons write into their labels: a caption and its text colour.
#include "forms/Forms.h"

#include <QString>

namespace voltaric {

struct Caption {
    const char *text;
    forms::Color color;
};

// The caption first, then its colour.
inline void relabel(forms::Label &label, const Caption &caption)
{
    label.setCaption(QString::fromUtf8(caption.text));
    label.setForeColor(caption.color);
}

} // namespace voltaric
