#pragma once
// The help window: a full-screen page of the game's screen.
#include <QWidget>

class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);
};

extern THelpForm* HelpForm;
