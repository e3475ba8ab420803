// The high-score table's file and the entries at a game's end: reading "HighScores.dat",
// entering the players who beat an entry, writing the file again.
#include <QLabel>

#include "common/file_access.h"
#include "common/file_bounds.h"
#include "common/high_score_file.h"
#include "game/main_form.h"
#include "game/scoped_flag.h"
#include "game/screens/hscore_form.h"
#include "game/screens/name_form.h"
#include "game/screens/read_only_question.h"
#include "game/screens/score_entries.h"
#include "platform/vcl.h"

// Marks the table as being read, checked or written for as long as it lives: the score
// window's return is ignored meanwhile.
class TScoreBusy {
public:
    explicit TScoreBusy(THScoreForm& form) : form_(form) { ++form_.busy_; }
    ~TScoreBusy() { --form_.busy_; }
    TScoreBusy(const TScoreBusy&) = delete;
    TScoreBusy& operator=(const TScoreBusy&) = delete;

private:
    THScoreForm& form_;
};

namespace {

// Shows a panel when it goes out of scope, on every way out.
class ShowAtEnd {
public:
    explicit ShowAtEnd(QWidget* panel) : panel_(panel) {}
    ~ShowAtEnd() { panel_->show(); }
    ShowAtEnd(const ShowAtEnd&) = delete;
    ShowAtEnd& operator=(const ShowAtEnd&) = delete;

private:
    QWidget* panel_;
};

// The signature the file must start with: the caption of the main window's ListVersionLbl.
std::string Signature()
{
    if (!MainForm || !MainForm->ListVersionLbl) return {};
    return MainForm->ListVersionLbl->text().toLatin1().toStdString();
}

void Pump() { ProcessMessages(); }

} // namespace

bool THScoreForm::LoadHighScores()
{
    if (fileInUse_) return true;
    // No read or write of the table runs inside another.
    ScopedFlag inUse(fileInUse_);
    TScoreBusy busy(*this);
    for (int r = 1; r < HScoresGrid.RowCount(); ++r)
        for (int c = 0; c < HScoresGrid.ColCount(); ++c) HScoresGrid.SetCell(c, r, {});
    HScoresGrid.SetRowCount(2);

    std::string bytes;
    const FileRead file = ReadFileUpTo(HighScoresFileName, bytes, ScoreFileBound);
    if (file == FileRead::CannotRead) {
        MessageDlg("Error loading 'HighScores.dat'. Please make sure the file exists and has not been corrupted.",
                   mtError, mbOK);
        return true;
    }
    // A file far bigger than any table is no table, as one that breaks its format.
    if (file == FileRead::TooLarge || !ParseScoreFile(bytes, Signature(), HScoresGrid, Pump)) {
        MessageDlg("Invalid file format. High scores not loaded.", mtError, mbOK);
        return true;
    }
    return false;
}

void THScoreForm::CheckHighScores(int numPlayers, const TPlayersScores& scores)
{
    TScoreBusy busy(*this);
    for (int p = 1; p <= (numPlayers == 2 ? 2 : 1); ++p) {
        const std::string& levelsText = scores[static_cast<size_t>(p - 1)].levels;
        const int score = StrToInt(scores[static_cast<size_t>(p - 1)].points);
        const int levels = StrToInt(levelsText);
        const int row = InsertionRow(HScoresGrid, score, levels);
        if (row < 0) continue;
        OpenRow(HScoresGrid, row);
        HScoresGrid.SetCell(ColScore, row, std::to_string(score));
        HScoresGrid.SetCell(ColLevels, row, levelsText);
        HScoresGrid.SetCell(ColName, row, NameForm ? NameForm->AskName(p, score) : "Player " + std::to_string(p));
        // The program was closed while the name was asked: nothing more is asked or written.
        if (MainForm && MainForm->Quitting()) return;
    }
    SaveHighScores();
}

void THScoreForm::SaveHighScores()
{
    if (fileInUse_) return;
    // No read or write of the table runs inside another.
    ScopedFlag inUse(fileInUse_);
    TScoreBusy busy(*this);
    static const TReadOnlyTexts readOnly = {
        "The 'High Scores' file read-only. Do you want to make this file write able?",
        "High scores NOT saved.",
        "Unable to make the 'High Scores' file write able. Please make sure it is not on a write protected disk.",
    };
    static const char* const notSaved = "High scores were not saved. Please make sure the disk is not write protected.";
    SaveDataFile(HighScoresFileName, readOnly, notSaved, [this] {
        HScoresGrid.SetCell(ColMarker, 1, "gridmark");
        return FormatScoreFile(HScoresGrid, Pump);
    });
}

void THScoreForm::ShowAfterGame(int numPlayers, const TPlayersScores& scores)
{
    TScoreBusy busy(*this);
    MenuBox->hide();
    show();
    if (MainForm) MainForm->hide();
    SetScreenCursor(crDefault);
    // The table is never left blank, whatever happens below.
    ShowAtEnd table(MenuBox);
    if (LoadHighScores()) return;
    CheckHighScores(numPlayers, scores);
    DisplayScores();
}
