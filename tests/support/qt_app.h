#pragma once
// The one application object of a test program, made on first use: window tests need one, and
// a second one would end the program.
#include <QApplication>

inline QApplication& TestApp()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "zarv-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
