#pragma once
// The settings window: game speed, each player's control and keys, sound and music. Its
// controls are the settings themselves; a game start reads them, "Options.dat" keeps them.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "game/screens/edit_box.h"
#include "game/screens/options_fields.h"

class TMenuImage;

// The six keys of a player, in the order the settings file and KeyCode use.
enum TKeySlot { ksUp = 0, ksDown = 1, ksLeft = 2, ksRight = 3, ksFire = 4, ksMenu = 5 };
inline constexpr int KeySlotCount = 6;

class TOptionsForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window with its initial settings, takes the return picture from the main
    // window's menu when it exists, selects the keyboard for both players and reads
    // "Options.dat".
    explicit TOptionsForm(QWidget* parent = nullptr);

    // The black panel that holds every control.
    QWidget* MenuBox = nullptr;

    // The settings, in tab order. The speed box and the two switches are TEdit boxes too.
    QLineEdit* GameSpeedEdit = nullptr;
    QComboBox* P1ControlBox = nullptr;
    TEdit* P1UpEdit = nullptr;
    TEdit* P1DownEdit = nullptr;
    TEdit* P1LeftEdit = nullptr;
    TEdit* P1RightEdit = nullptr;
    TEdit* P1FireEdit = nullptr;
    TEdit* P1MenuEdit = nullptr;
    QComboBox* P2ControlBox = nullptr;
    TEdit* P2UpEdit = nullptr;
    TEdit* P2DownEdit = nullptr;
    TEdit* P2LeftEdit = nullptr;
    TEdit* P2RightEdit = nullptr;
    TEdit* P2FireEdit = nullptr;
    TEdit* P2MenuEdit = nullptr;
    QLineEdit* SoundEdit = nullptr;
    QLineEdit* MusicEdit = nullptr;

    // The return button and its captions.
    TMenuImage* ReturnImage = nullptr;
    QLabel* ReturnLbl = nullptr;
    QLabel* ReturnKeyLbl = nullptr;

    // The key box of player 1 or 2 for a slot (ksUp ... ksMenu); nullptr for any other pair.
    TEdit* KeyBox(int player, int slot) const;
    // The virtual-key code bound to player 1 or 2's slot (ksUp, ksDown, ksLeft, ksRight, ksFire,
    // ksMenu): the key box's Tag, which a game start copies into the player's key fields.
    // 0 for a player or slot out of range.
    int KeyCode(int player, int slot) const;

    // Binds the released key vk to box e when the key has a name; any other key changes nothing.
    void SetKeyEdit(int vk, TEdit* e);
    // Back to the menu: the speed check of leaving the speed box, the main window shown, this
    // window hidden.
    void ReturnToMenu();

    // Reads "Options.dat" of the current folder into the controls: at creation and again at
    // the end of the one-time set-up. A missing file changes nothing.
    void LoadOptions();
    // Writes the controls to "Options.dat"; called when the program quits after a completed
    // set-up.
    void SaveOptions();
    // The settings file's bytes for the controls as they stand.
    std::string OptionsText() const;
    // The controls as the settings file's 29 fields.
    std::vector<OptionsField> OptionsFieldsOfControls() const;

    // The window's handlers.
    void FormKeyUp(int key);
    void ReturnImageClick();
    void GameSpeedEditChange();
    void GameSpeedEditExit();
    // The speed box's rule for a change, on a text: one that is not empty and no integer becomes
    // "20".
    static std::string SpeedAfterChange(const std::string& text);
    void SoundEditClick();
    void SoundEditKeyUp(int key);
    void MusicEditClick();
    void MusicEditKeyUp(int key);

    // Turns the sound or music switch off for good once its device has failed: "Off", grey and
    // disabled, so that the window can no longer switch it on.
    static void SwitchOffForGood(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void BuildControls();
    // Puts field i of the settings file into its control.
    void ApplyOptionsField(int i, const OptionsField& f);
    TEdit* keys_[2][KeySlotCount] = {};
    QPointer<QWidget> lastFocus_;
};

extern TOptionsForm* OptionsForm;

// The speed box holds at most this many characters: every 32-bit number fits.
inline constexpr int SpeedMaxLength = 11;

// The settings file's name, in the current folder.
inline constexpr const char* OptionsFileName = "Options.dat";
