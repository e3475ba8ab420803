// "Options.dat": the settings window's controls from one run of the game to the next. The
// file's fields and lines are those of options_fields.h.
#include "common/file_access.h"
#include "common/file_bounds.h"
#include "game/screens/options_fields.h"
#include "game/screens/options_form.h"
#include "game/screens/read_only_question.h"
#include "platform/vcl.h"

namespace {

QString FromFile(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
std::string ToFile(const QString& s) { return s.toLatin1().toStdString(); }

// A stored control index is taken when the box has that many items; a negative one selects none.
void ApplyIndex(QComboBox* box, int index)
{
    if (index < box->count()) box->setCurrentIndex(index < 0 ? -1 : index);
}

} // namespace

void TOptionsForm::LoadOptions()
{
    // A folder of that name is no file, as a missing one; a pipe or a device is a file that
    // cannot be opened.
    const FileKind kind = KindOfFile(OptionsFileName);
    if (kind == FileKind::Missing || kind == FileKind::Folder) return;
    std::string bytes;
    const FileRead file = ReadFileUpTo(OptionsFileName, bytes, SettingsFileBound);
    if (file == FileRead::CannotRead) {
        MessageDlg("Unable to open 'Options.dat' file. Please make sure the disk is accessable.", mtError, mbOK);
        return;
    }
    try {
        // A file far bigger than any settings is a damaged one, of which nothing is taken.
        if (file == FileRead::TooLarge)
            throw Exception("The settings file is larger than " + std::to_string(SettingsFileBound / KiB) + " KiB.");
        const OptionsFields read = ReadOptionsFields(bytes);
        for (size_t i = 0; i < read.Fields.size(); ++i) ApplyOptionsField(static_cast<int>(i), read.Fields[i]);
        if (!read.Error.empty()) throw Exception(read.Error);
    } catch (const std::exception& e) {
        ShowException(e);
        MessageDlg("Error loading 'Options.dat' file. ", mtError, mbOK);
    }
}

void TOptionsForm::ApplyOptionsField(int i, const OptionsField& f)
{
    if (i == 0) {
        // The box's rule sees the stored text whole; a number longer than the box stands by its
        // value.
        std::string speed = SpeedAfterChange(f.Text);
        int value = 0;
        if (static_cast<int>(speed.size()) > SpeedMaxLength && TryStrToInt(speed, value)) speed = std::to_string(value);
        GameSpeedEdit->setText(FromFile(speed));
    } else if (i == OptionsFieldCount - 2) {
        SoundEdit->setText(FromFile(f.Text));
    } else if (i == OptionsFieldCount - 1) {
        MusicEdit->setText(FromFile(f.Text));
    } else {
        // A player's line: the control index, then name and code of each key.
        const int player = (i - 1) / PlayerOptionsFields + 1;
        const int place = (i - 1) % PlayerOptionsFields;
        if (place == 0) ApplyIndex(player == 1 ? P1ControlBox : P2ControlBox, f.Number);
        else if (place % 2 == 1) KeyBox(player, (place - 1) / 2)->setText(FromFile(f.Text));
        else KeyBox(player, (place - 1) / 2)->Tag = f.Number;
    }
}

std::vector<OptionsField> TOptionsForm::OptionsFieldsOfControls() const
{
    std::vector<OptionsField> fields;
    auto text = [&fields](const QString& t) { fields.push_back({ToFile(t)}); };
    auto number = [&fields](int n) { fields.push_back({std::to_string(n), n}); };
    text(GameSpeedEdit->text());
    for (int p = 1; p <= 2; ++p) {
        number((p == 1 ? P1ControlBox : P2ControlBox)->currentIndex());
        for (int s = 0; s < KeySlotCount; ++s) {
            text(KeyBox(p, s)->text());
            number(KeyBox(p, s)->Tag);
        }
    }
    text(SoundEdit->text());
    text(MusicEdit->text());
    return fields;
}

std::string TOptionsForm::OptionsText() const { return OptionsFileText(OptionsFieldsOfControls()); }

void TOptionsForm::SaveOptions()
{
    static const TReadOnlyTexts readOnly = {
        "The 'Options.dat' file is read-only. Do you want to make this file write able?",
        "Options settings NOT saved.",
        "Unable to make the 'Options.dat' file write able. Please make sure it is not on a write protected disk.",
    };
    static const char* const notSaved = "Option settings not saved. Please make sure the disk is not write protected.";
    SaveDataFile(OptionsFileName, readOnly, notSaved, [this] { return OptionsText(); });
}
