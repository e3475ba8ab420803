// "Options.dat": the settings window's controls from one run of the game to the next.
//
// Five lines of 8-bit text, each ended by CR LF: the speed text; player 1's control index and
// the name and code of his six keys (up, down, left, right, fire, menu), each field followed by
// one blank; the same for player 2; the sound switch; the music switch. The reader ignores the
// lines and takes the 29 fields in order, split at any run of white space.
#include <fstream>
#include <istream>

#include "game/screens/options_form.h"
#include "game/screens/read_only_question.h"
#include "platform/vcl.h"

namespace {

// A text field holds at most this many characters.
constexpr size_t FieldMaxLength = 49;

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Takes the file's fields one by one; a field that cannot be read throws, so that nothing
// undefined is ever applied.
class FieldReader {
public:
    explicit FieldReader(std::istream& in) : in_(in) {}

    std::string Text()
    {
        ++field_;
        int c = in_.get();
        while (c != EOF && IsBlank(c)) c = in_.get();
        if (c == EOF) throw Exception("The settings file ends before field " + std::to_string(field_) + ".");
        std::string text;
        while (c != EOF && !IsBlank(c)) {
            if (text.size() == FieldMaxLength)
                throw Exception("Field " + std::to_string(field_) + " of the settings file is longer than " +
                                std::to_string(FieldMaxLength) + " characters.");
            text.push_back(static_cast<char>(c));
            c = in_.get();
        }
        if (in_.bad()) throw Exception("The settings file could not be read.");
        return text;
    }

    int Number()
    {
        std::string text = Text();
        int v = 0;
        if (!TryStrToInt(text, v))
            throw Exception("Field " + std::to_string(field_) + " of the settings file is not a number: '" + text + "'.");
        return v;
    }

private:
    std::istream& in_;
    int field_ = 0;
};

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
    if (!FileExists(OptionsFileName)) return;
    std::ifstream in(OptionsFileName, std::ios::binary);
    if (!in) {
        MessageDlg("Unable to open 'Options.dat' file. Please make sure the disk is accessable.", mtError, mbOK);
        return;
    }
    try {
        FieldReader f(in);
        // The box's rule sees the stored text whole; a number longer than the box stands by its
        // value.
        std::string speed = SpeedAfterChange(f.Text());
        int value = 0;
        if (static_cast<int>(speed.size()) > SpeedMaxLength && TryStrToInt(speed, value)) speed = std::to_string(value);
        GameSpeedEdit->setText(FromFile(speed));
        for (int p = 1; p <= 2; ++p) {
            ApplyIndex(p == 1 ? P1ControlBox : P2ControlBox, f.Number());
            for (int s = 0; s < KeySlotCount; ++s) {
                TEdit* e = KeyBox(p, s);
                e->setText(FromFile(f.Text()));
                e->Tag = f.Number();
            }
        }
        SoundEdit->setText(FromFile(f.Text()));
        MusicEdit->setText(FromFile(f.Text()));
    } catch (const std::exception& e) {
        ShowException(e);
        MessageDlg("Error loading 'Options.dat' file. ", mtError, mbOK);
    }
}

std::string TOptionsForm::OptionsText() const
{
    std::string out = ToFile(GameSpeedEdit->text()) + "\r\n";
    for (int p = 1; p <= 2; ++p) {
        out += std::to_string((p == 1 ? P1ControlBox : P2ControlBox)->currentIndex()) + " ";
        for (int s = 0; s < KeySlotCount; ++s) {
            TEdit* e = KeyBox(p, s);
            out += ToFile(e->text()) + " " + std::to_string(e->Tag) + " ";
        }
        out += "\r\n";
    }
    out += ToFile(SoundEdit->text()) + "\r\n";
    out += ToFile(MusicEdit->text()) + "\r\n";
    return out;
}

void TOptionsForm::SaveOptions()
{
    static const TReadOnlyTexts readOnly = {
        "The 'Options.dat' file is read-only. Do you want to make this file write able?",
        "Options settings NOT saved.",
        "Unable to make the 'Options.dat' file write able. Please make sure it is not on a write protected disk.",
    };
    if (!MayWriteDataFile(OptionsFileName, readOnly)) return;
    if (!SafeWriteFile(OptionsFileName, OptionsText()))
        MessageDlg("Option settings not saved. Please make sure the disk is not write protected.", mtError, mbOK);
}
