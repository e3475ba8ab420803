#pragma once
// The name entry: a borderless modal dialog of 482 x 413 over the game's screen.
#include <QDialog>

class TNameForm : public QDialog {
    Q_OBJECT
public:
    explicit TNameForm(QWidget* parent = nullptr);
};

extern TNameForm* NameForm;
