// The texts on the button pictures of the menu and the side windows, as a player sees them: every
// caption stands clear of its button's key name, and every text lies on its picture.
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/main_form.h"
#include "game/menu_image.h"
#include "game/screens/help_form.h"
#include "game/screens/hscore_form.h"
#include "game/screens/name_form.h"
#include "game/screens/options_form.h"
#include "screen_fixtures.h"

namespace {

enum class Window { Menu, Options, Scores, Name, Help };

// One button picture: the window (and help page) it is on, its picture's name, its captions and
// its key names, as their texts.
struct Button {
    Window window;
    int page;
    const char* picture;
    std::vector<const char*> captions;
    std::vector<const char*> keys;
};

const Button Buttons[] = {
    {Window::Menu, 0, "RandomImage", {"Random Level"}, {"F1"}},
    {Window::Menu, 0, "StartImage", {"Start Game"}, {"F2"}},
    {Window::Menu, 0, "LevelImage", {"Level", "0"}, {"F5", "F6"}},
    {Window::Menu, 0, "OptionsImage", {"Options"}, {"F10"}},
    {Window::Menu, 0, "HelpImage", {"Help"}, {"F12"}},
    {Window::Menu, 0, "ScoresImage", {"Scores"}, {"F11"}},
    {Window::Menu, 0, "QuitImage", {"Quit"}, {"ESC"}},
    {Window::Menu, 0, "PlayersImage", {"Players", "1"}, {"F7"}},
    {Window::Options, 0, "ReturnImage", {"Return to Main Menu"}, {"ESC"}},
    {Window::Scores, 0, "ReturnImage", {"Return to Main Menu"}, {"ESC"}},
    {Window::Name, 0, "OkImage", {"OK"}, {}},
    {Window::Help, 1, "Return1Image", {"Return to Main Menu"}, {"ESC"}},
    {Window::Help, 1, "Next1Image", {"Next"}, {"N"}},
    {Window::Help, 2, "Return2Image", {"Return to Main Menu"}, {"ESC"}},
    {Window::Help, 2, "Next2Image", {"Next"}, {"N"}},
    {Window::Help, 3, "Return3Image", {"Return to Main Menu"}, {"ESC"}},
    {Window::Help, 3, "Next3Image", {"Next"}, {"N"}},
    {Window::Help, 4, "Return4Image", {"Return to Main Menu"}, {"ESC"}},
    {Window::Help, 4, "Next4Image", {"Next"}, {"N"}},
};

// The ink of one text on a button: the box around every pixel it changes, and how many of those
// pixels lie where the button's picture is see-through.
struct Ink {
    QRect box;
    int offPicture = 0;
};

// How far apart two ink boxes stand: the blank columns between them, or the blank rows between
// them, whichever are more; below zero when the boxes overlap.
int Apart(const QRect& a, const QRect& b)
{
    const int columns = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    const int rows = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    return std::max(columns, rows);
}

// Every window of the game made as at start, from the shipped menu pictures, with the menu shown.
class ButtonCaptions : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        std::filesystem::create_directory_symlink(std::filesystem::path(ZARV_DATA_DIR) / "Menu", "Menu");
        main = std::make_unique<TMainForm>();
        MainForm = main.get();
        main->WelcomeLbl->hide();
        main->MenuBox->show();
        options = std::make_unique<TOptionsForm>();
        scores = std::make_unique<THScoreForm>();
        name = std::make_unique<TNameForm>();
        help = std::make_unique<THelpForm>();
    }

    void TearDown() override
    {
        help.reset();
        name.reset();
        scores.reset();
        options.reset();
        MainForm = nullptr;
        main.reset();
        ScreenTest::TearDown();
    }

    QWidget* WindowOf(const Button& b) const
    {
        switch (b.window) {
        case Window::Menu: return main.get();
        case Window::Options: return options.get();
        case Window::Scores: return scores.get();
        case Window::Name: return name.get();
        case Window::Help:
            // The page turned to by the window's own "Next".
            for (int turns = 0; turns < THelpForm::PageCount && help->PageShown() != b.page; ++turns)
                help->NextImageClick(help->PageShown());
            EXPECT_EQ(help->PageShown(), b.page);
            return help.get();
        }
        return nullptr;
    }

    // The label with this text that lies over the picture, beside it in the same parent.
    static QLabel* TextOn(const TMenuImage* picture, const char* text)
    {
        QLabel* found = nullptr;
        for (QLabel* l : picture->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (l->text() != text || !l->geometry().intersects(picture->geometry())) continue;
            EXPECT_EQ(found, nullptr) << "one \"" << text << "\" on the picture";
            found = l;
        }
        return found;
    }

    // The window's pixels over the picture, as the window draws them.
    static QImage Drawn(QWidget* window, const TMenuImage* picture)
    {
        const QRect area(picture->mapTo(window, QPoint(0, 0)), picture->size());
        QImage img(area.size(), QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        window->render(&p, QPoint(), QRegion(area));
        return img;
    }

    // The ink of `text` over the picture: the window drawn with that text alone among the
    // button's texts, against the window drawn with none of them.
    static Ink InkOf(QWidget* window, const TMenuImage* picture, QLabel* text, const std::vector<QLabel*>& all)
    {
        for (QLabel* l : all) l->hide();
        const QImage bare = Drawn(window, picture);
        text->show();
        const QImage with = Drawn(window, picture);
        for (QLabel* l : all) l->show();

        Ink ink;
        const QImage& shape = picture->Picture();
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == bare.pixel(x, y)) continue;
                ink.box |= QRect(x, y, 1, 1);
                if (!shape.valid(x, y) || qAlpha(shape.pixel(x, y)) == 0) ++ink.offPicture;
            }
        return ink;
    }

    std::unique_ptr<TMainForm> main;
    std::unique_ptr<TOptionsForm> options;
    std::unique_ptr<THScoreForm> scores;
    std::unique_ptr<TNameForm> name;
    std::unique_ptr<THelpForm> help;
};

// A key name nearer to a caption than one blank of the caption's face reads as part of its last
// word ("OptionsF10"): between the two inks stand at least that many blank columns or rows.
TEST_F(ButtonCaptions, EveryCaptionStandsABlankClearOfItsKeyNameAndEveryTextLiesOnItsPicture)
{
    for (const Button& b : Buttons) {
        QWidget* window = WindowOf(b);
        SCOPED_TRACE(window->objectName().toStdString() + " " + b.picture);
        auto* picture = window->findChild<TMenuImage*>(b.picture);
        ASSERT_NE(picture, nullptr);
        ASSERT_FALSE(picture->Picture().isNull()) << "the shipped menu pictures are built";

        std::vector<QLabel*> captions, keys, all;
        for (const char* t : b.captions) captions.push_back(TextOn(picture, t));
        for (const char* t : b.keys) keys.push_back(TextOn(picture, t));
        all.insert(all.end(), captions.begin(), captions.end());
        all.insert(all.end(), keys.begin(), keys.end());
        ASSERT_TRUE(std::none_of(all.begin(), all.end(), [](QLabel* l) { return l == nullptr; }));

        std::vector<Ink> inks;
        for (QLabel* l : all) {
            inks.push_back(InkOf(window, picture, l, all));
            EXPECT_FALSE(inks.back().box.isEmpty()) << "\"" << l->text().toStdString() << "\" shows";
            EXPECT_EQ(inks.back().offPicture, 0) << "\"" << l->text().toStdString() << "\" lies on its picture";
        }
        for (size_t c = 0; c < captions.size(); ++c) {
            const int blank = QFontMetrics(captions[c]->font()).horizontalAdvance(' ');
            for (size_t k = 0; k < keys.size(); ++k)
                EXPECT_GE(Apart(inks[c].box, inks[captions.size() + k].box), blank)
                    << "\"" << b.captions[c] << "\" and \"" << b.keys[k] << "\"";
        }
    }
}

} // namespace
