#pragma once
// What the high-score tests share: tables built from a list of entries, and a stand-in player
// who answers the name entry each time it is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/high_score_file.h"
#include "common/score_grid.h"
#include "game/screens/name_form.h"

struct ScoreEntry {
    std::string name;
    int score;
    int levels;
};

// A 5-column table: a header row, then one row per entry with its rank in column 1.
inline TScoreGrid TableOf(const std::vector<ScoreEntry>& entries)
{
    TScoreGrid g(5, static_cast<int>(entries.size()) + 1);
    const char* head[] = {"", "Rank", "Name", "Score", "Levels"};
    for (int c = 0; c < 5; ++c) {
        g.SetCell(c, 0, head[c]);
        g.SetColWidth(c, 10 * (c + 1));
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        g.SetCell(ColRank, r, std::to_string(r));
        g.SetCell(ColName, r, entries[i].name);
        g.SetCell(ColScore, r, std::to_string(entries[i].score));
        g.SetCell(ColLevels, r, std::to_string(entries[i].levels));
    }
    return g;
}

// Fifteen entries from 1500 down to 100 points in steps of 100, named "r1" to "r15".
inline std::vector<ScoreEntry> FifteenEntries()
{
    std::vector<ScoreEntry> e;
    for (int r = 1; r <= 15; ++r) e.push_back({"r" + std::to_string(r), 1600 - 100 * r, 1});
    return e;
}

// The names in column 2 of rows 1 to the last.
inline std::vector<std::string> NamesOf(const TScoreGrid& g)
{
    std::vector<std::string> names;
    for (int r = 1; r < g.RowCount(); ++r) names.push_back(g.Cell(ColName, r));
    return names;
}

// Answers the name entry each time it is shown, once the window's own loop runs: by default
// the next of `names` typed over the selection and Enter; `act`, when set, does instead.
class NameAnswers : public QObject {
public:
    struct Asked {
        std::string label;     // HSLbl
        std::string text;      // the edit's text when shown
        QColor colour;         // the edit's text colour
        bool allSelected;
    };

    explicit NameAnswers(TNameForm* form) : form_(form) { form->installEventFilter(this); }

    std::deque<std::string> names;
    std::function<void(TNameForm&)> act;
    std::vector<Asked> asked;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == form_ && e->type() == QEvent::Show) QTimer::singleShot(0, this, [this] { Answer(); });
        return false;
    }

private:
    void Answer()
    {
        QLineEdit* edit = form_->NameEdit;
        asked.push_back({form_->HSLbl->text().toStdString(), edit->text().toStdString(),
                         edit->palette().color(QPalette::Text), edit->selectedText() == edit->text()});
        if (act) {
            act(*form_);
            return;
        }
        if (names.empty()) {
            ADD_FAILURE() << "the name entry was shown once more than expected";
        } else {
            edit->setText(QString::fromStdString(names.front()));
            names.pop_front();
        }
        QTest::keyClick(edit, Qt::Key_Return);
        if (form_->isVisible()) {
            ADD_FAILURE() << "Enter did not close the name entry";
            form_->close();
        }
    }

    TNameForm* form_;
};
