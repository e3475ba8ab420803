#pragma once
// The high-score window: the best 15 entries of the table of high scores (rank, name, score,
// levels passed), read from "HighScores.dat" every time it is shown. At a game's end each player
// whose score beats an entry is entered, asked his name in the name entry, and the file is
// written again.
#include <QLabel>
#include <QWidget>
#include <array>
#include <string>

#include "common/high_score_file.h"

class TMenuImage;

// A player's result at a game's end as his status box shows it: the captions of his points and
// levels-passed labels, in decimal. The table compares their numbers and keeps the levels'
// caption as it stands.
struct TScoreCaptions {
    std::string points = "0";
    std::string levels = "0";
};
using TPlayersScores = std::array<TScoreCaptions, 2>;

class THScoreForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window with its first texts; takes the return picture from the main window's
    // menu when it exists.
    explicit THScoreForm(QWidget* parent = nullptr);

    // The table as last read (the grid of the file), 31 x 20 empty cells before the first read.
    TScoreGrid HScoresGrid{DesignColCount, DesignRowCount};

    // The black panel that holds everything shown.
    QWidget* MenuBox = nullptr;
    // The 15 shown rows: rank, name, score and levels passed.
    static constexpr int ShownRows = 15;
    std::array<QLabel*, ShownRows> RankLbl{};
    std::array<QLabel*, ShownRows> NameLbl{};
    std::array<QLabel*, ShownRows> ScoreLbl{};
    std::array<QLabel*, ShownRows> LevelsLbl{};
    // The return button and its captions.
    TMenuImage* ReturnImage = nullptr;

    // Reads "HighScores.dat" into the grid, after emptying its entries. True when it failed,
    // after its message: no file to read, another signature than the main window's
    // ListVersionLbl, or a table the game cannot use. Refused (true) while a read or write of
    // the table runs.
    bool LoadHighScores();
    // Copies rows 1 to 15 of the grid into the labels of the same row number.
    void DisplayScores();
    // At a game's end, after a successful load: enters player 1, then player 2 when the game
    // had two (scores[0] and scores[1]), each asked his name when his score beats an entry; then
    // saves the table. Throws Exception when a compared caption or cell is not a number.
    void CheckHighScores(int numPlayers, const TPlayersScores& scores);
    // Writes the grid to "HighScores.dat", after the read-only question when the file is
    // read-only; a failed write leaves the old file whole. Refused while a read or write runs.
    void SaveHighScores();
    // The steps after a game's end: the panel hidden, this window in place of the main window,
    // the table read, the players entered and the table shown. The panel is shown again at the
    // end, whatever happened on the way.
    void ShowAfterGame(int numPlayers, const TPlayersScores& scores);
    // Back to the menu: the main window shown, this one hidden. Ignored while the table is read,
    // checked or written.
    void ReturnToMenu();
    // True while the table is read, checked or written (their message loops serve keys).
    bool Busy() const { return busy_ > 0; }

    // The window's handlers.
    void FormKeyUp(int key);
    void ReturnImageClick();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    friend class TScoreBusy;
    void BuildControls();
    int busy_ = 0;
    bool fileInUse_ = false;
};

extern THScoreForm* HScoreForm;
