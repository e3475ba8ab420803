#pragma once
// The real message boxes answered from the keyboard: every box that opens while a BoxPresses
// lives gets the press of its key, and only the press, as a player's finger gives it before
// letting go. The boxes' texts are kept in the order they opened.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

class BoxPresses : public QObject {
public:
    explicit BoxPresses(Qt::Key key) : key_(key)
    {
        // Runs in every loop, the boxes' own included.
        connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        poll_.start(0);
    }

    std::vector<std::string> texts;

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        texts.push_back(box->text().toStdString());
        QTest::keyPress(box, key_);
        // A box that stays open is closed, so that the test goes on and sees it in texts.
        if (box->isVisible()) box->reject();
    }

    Qt::Key key_;
    QTimer poll_;
};
