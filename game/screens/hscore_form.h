#pragma once
// The high-score window: a full-screen page of the game's screen.
#include <QWidget>

class THScoreForm : public QWidget {
    Q_OBJECT
public:
    explicit THScoreForm(QWidget* parent = nullptr);
};

extern THScoreForm* HScoreForm;
