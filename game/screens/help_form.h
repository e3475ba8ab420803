#pragma once
// The help window: four pages, the credits and three pages of legends that show object pictures
// beside what each object does. "Next" or N turns the pages in a cycle, "Return to Main Menu" or
// Esc goes back to the menu. The page shown stays from one opening to the next.
#include <QLabel>
#include <QWidget>
#include <array>

class TMenuImage;

class THelpForm : public QWidget {
    Q_OBJECT
public:
    // Builds the four pages with page 1 shown; takes the return and next pictures from the main
    // window's menu when it exists, and reads the credits picture "Help/Credits.jpg".
    explicit THelpForm(QWidget* parent = nullptr);

    static constexpr int PageCount = 4;
    // The pages MenuBox1 ... MenuBox4; exactly one of them is shown.
    std::array<QWidget*, PageCount> MenuBox{};
    // Each page's return and next pictures.
    std::array<TMenuImage*, PageCount> ReturnImage{};
    std::array<TMenuImage*, PageCount> NextImage{};
    // The credits picture on page 1.
    QLabel* CreditsImage = nullptr;

    // The legend's picture of object code c (the control A01, A02 ... of the pages); nullptr for
    // a code the legend does not show.
    QLabel* LegendPicture(int code) const;
    // The page shown, 1 to 4 (the first shown in the order 1 to 4), or 0 when none is.
    int PageShown() const;

    // Shows page n + 1 in place of page n (page 1 after page 4): the next pictures' clicks.
    void NextImageClick(int n);
    // Back to the menu: the main window shown, this one hidden.
    void ReturnToMenu();
    void ReturnImageClick();
    // Copies the legend's pictures from the main window's pictures of the same codes; runs
    // every time the window is shown.
    void FormShow();
    void FormKeyUp(int key);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BuildPage(int n);
    void BuildCredits(QWidget* page);
    void BuildLegend(int n, QWidget* page);
    std::array<QLabel*, 100> legend_{};
};

extern THelpForm* HelpForm;

// The credits picture's file, in the current folder.
inline constexpr const char* CreditsPictureFile = "Help/Credits.jpg";
