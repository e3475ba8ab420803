#pragma once
// The HelpForm window of the game.
#include <QWidget>

class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);
};

extern THelpForm* HelpForm;
