#pragma once
// The NameForm window of the game.
#include <QWidget>

class TNameForm : public QWidget {
    Q_OBJECT
public:
    explicit TNameForm(QWidget* parent = nullptr);
};

extern TNameForm* NameForm;
