#pragma once
// The HScoreForm window of the game.
#include <QWidget>

class THScoreForm : public QWidget {
    Q_OBJECT
public:
    explicit THScoreForm(QWidget* parent = nullptr);
};

extern THScoreForm* HScoreForm;
