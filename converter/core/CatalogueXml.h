#pragma once
// What the catalogue file's reader asks of libxml2's tree; for the reader and its tests alone.
#include <QString>
#include <libxml/tree.h>

// Whether the element has an attribute of exactly that name, in no namespace; false for a node
// that is no element, or none.
bool HasAttribute(const xmlNode *element, const QString &name);
