#include "game/screens/options_fields.h"

#include "common/blanks.h"
#include "common/decimal_text.h"

namespace {

constexpr int Player1First = 1;
constexpr int Player2First = Player1First + PlayerOptionsFields;

// Fields are counted from 1 in the messages.
std::string Number(size_t i) { return std::to_string(i + 1); }

} // namespace

bool OptionsFieldIsNumber(int i)
{
    if (i < Player1First || i >= Player2First + PlayerOptionsFields) return false;
    // In a player's line the index and the codes stand at the even places from its start.
    return (i - Player1First) % PlayerOptionsFields % 2 == 0;
}

OptionsFields ReadOptionsFields(const std::string& bytes)
{
    OptionsFields out;
    size_t at = 0;
    while (out.Fields.size() < static_cast<size_t>(OptionsFieldCount)) {
        const size_t i = out.Fields.size();
        while (at < bytes.size() && IsBlank(bytes[at])) ++at;
        if (at == bytes.size()) {
            out.Error = "The settings file ends before field " + Number(i) + ".";
            return out;
        }
        size_t end = at;
        while (end < bytes.size() && !IsBlank(bytes[end])) ++end;
        const bool number = OptionsFieldIsNumber(static_cast<int>(i));
        // A number is read by its value, however many leading zeros it carries; only a text
        // field has a length limit.
        if (!number && end - at > OptionsFieldMaxLength) {
            out.Error = "Field " + Number(i) + " of the settings file is longer than " +
                        std::to_string(OptionsFieldMaxLength) + " characters.";
            return out;
        }
        OptionsField f{bytes.substr(at, end - at)};
        if (number && !TryStrToInt(f.Text, f.Number)) {
            out.Error = "Field " + Number(i) + " of the settings file is not a number: '" + f.Text + "'.";
            return out;
        }
        out.Fields.push_back(std::move(f));
        at = end;
    }
    return out;
}

std::string OptionsFileText(const std::vector<OptionsField>& fields)
{
    auto field = [&fields](int i) {
        const OptionsField& f = fields.at(static_cast<size_t>(i));
        return OptionsFieldIsNumber(i) ? std::to_string(f.Number) : f.Text;
    };
    std::string out = field(0) + "\r\n";
    for (int first : {Player1First, Player2First}) {
        for (int i = first; i < first + PlayerOptionsFields; ++i) out += field(i) + " ";
        out += "\r\n";
    }
    out += field(OptionsFieldCount - 2) + "\r\n";
    out += field(OptionsFieldCount - 1) + "\r\n";
    return out;
}
