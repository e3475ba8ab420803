#pragma once
// The name entry: a borderless modal window of 482 x 413, centred on the game's screen each time
// it is shown, in which a player with a new high score types his name. It closes on the release
// of Esc or Enter, or a click on its OK picture; the name is whatever the edit holds then.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <string>

class TMenuImage;

class TNameForm : public QDialog {
    Q_OBJECT
public:
    // Builds the window; takes the OK picture from the main window's menu when it exists.
    explicit TNameForm(QWidget* parent = nullptr);

    QLabel* HSLbl = nullptr;
    QLineEdit* NameEdit = nullptr;
    TMenuImage* OkImage = nullptr;

    // Asks player 1 or 2, who scored score, for his name: the score in HSLbl, the edit in the
    // player's colour holding "Player 1" or "Player 2", all of it selected; shown modally,
    // centred on the screen.
    // Returns the name as the table stores it (NameCell of the edit's text).
    std::string AskName(int player, int score);

    // The window's handlers.
    void OkImageClick();
    void FormKeyUp(int key);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Puts the window in the middle of the screen the game's window fills (the primary screen
    // while there is no main window).
    void CentreOnScreen();
};

extern TNameForm* NameForm;

// A name holds at most this many characters.
inline constexpr int NameMaxLength = 30;

// A name as the high-score table stores it: the characters of the game's single-byte code page
// (Latin-1) that are no control characters, at most NameMaxLength of them, one byte each; every
// other character is dropped. The edit holds nothing else, so nothing of what it shows is lost.
std::string NameCell(const QString& name);
