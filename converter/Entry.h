#pragma once
// The converter's entry routine.
#include <QString>
#include <functional>

struct TStartOptions {
    QString Folder;                  // empty: the program's folder
    std::function<int()> RunLoop;    // empty: the application's event loop
};

// Title, help file, the main window and its event loop, with a QApplication in place.
// An error leaving the window's constructor is shown in the standard error box and
// ends the program. Returns 0.
int StartMensoray(const TStartOptions &options = {});

// Creates the application object, then StartMensoray.
int RunMensoray(int &argc, char **argv);
