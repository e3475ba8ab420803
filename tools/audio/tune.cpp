/*
 * Parses tune text line by line: title, tempo and channel settings, named patterns whose channel
 * lines hold notes, and play lines that place patterns on the timeline. Notes in a pattern are
 * kept relative to the pattern's start. A play appends copies shifted by the running position at,
 * then advances at by the pattern's length, so later lines added to a pattern affect only later
 * plays. At the end the notes are sorted by start, and the tune's length is where the last play
 * ended.
 */
#include "tune.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace {

// Drum names on channel 10 (General MIDI percussion keys).
const std::map<std::string, int> DrumKeys = {
    {"k", 36}, {"s", 38}, {"h", 42}, {"o", 46}, {"c", 49}, {"t", 45}, {"T", 50}, {"p", 39}, {"r", 51},
};

// Throws std::runtime_error with the text line number in front of the message.
[[noreturn]] void Fail(int line, const std::string& what)
{
    throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// "C4", "F#3", "Bb5" -> MIDI key (C4 = 60).
int KeyOf(const std::string& name, int line)
{
    // Semitones above C for each letter, indexed by letter minus 'A'.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2) Fail(line, "bad note " + name);
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') Fail(line, "bad note " + name);
    // For example, F#3: F is 5, the sharp makes 6, and octave 3 adds 48, giving 54; Cb4 gives 59,
    // and only a lowercase 'b' after the letter means flat.
    int key = base[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') { ++key; ++i; }
    else if (name[i] == 'b') { --key; ++i; }
    if (i >= name.size()) Fail(line, "bad note " + name);
    // std::stoi throws std::invalid_argument if no number follows; a minus sign is allowed, so C-1
    // gives key 0.
    int octave = std::stoi(name.substr(i));
    return key + 12 * (octave + 1);
}

// length is in sixteenths and is shared by every channel line of the pattern.
struct Pattern {
    std::vector<TuneNote> notes; // start relative to the pattern
    int length = 0;
};

} // namespace

// The line without its comment: a '#' at the start or after a blank (F#3 is a note).
std::string WithoutComment(const std::string& raw)
{
    // A '#' that follows a letter, as in F#3, is kept; a '#' at the start of the line or after a
    // space or tab begins the comment.
    for (size_t i = 0; i < raw.size(); ++i)
        if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) return raw.substr(0, i);
    return raw;
}

Tune ParseTune(const std::string& text)
{
    Tune t;
    std::map<std::string, Pattern> patterns;
    // The pattern that note lines go to; it stays empty until the first pattern line.
    std::string current;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // The play position in sixteenths, where the next played pattern starts.
    int at = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = WithoutComment(raw);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        if (word == "title") {
            // The rest of the line with leading spaces removed; a title of only spaces becomes
            // empty, because erasing from position 0 to npos clears everything.
            std::getline(words, t.title);
            t.title.erase(0, t.title.find_first_not_of(' '));
        } else if (word == "tempo") {
            words >> t.tempo;
        } else if (word == "channel") {
            int ch, program, volume = 100;
            if (!(words >> ch >> program)) Fail(lineNo, "channel needs a number and a program");
            // The volume is optional and defaults to 100.
            words >> volume;
            t.programs[ch] = program;
            t.volumes[ch] = volume;
        } else if (word == "pattern") {
            if (!(words >> current)) Fail(lineNo, "pattern needs a name");
            // Naming an existing pattern again empties it.
            patterns[current] = Pattern{};
        } else if (word == "play") {
            std::string name;
            while (words >> name) {
                int times = 1;
                size_t star = name.find('*');
                if (star != std::string::npos) {
                    // name*3 plays the pattern three times in a row.
                    times = std::stoi(name.substr(star + 1));
                    name = name.substr(0, star);
                }
                auto it = patterns.find(name);
                if (it == patterns.end()) Fail(lineNo, "no pattern " + name);
                for (int n = 0; n < times; ++n) {
                    // Each note is copied by value, so shifting it leaves the pattern unchanged.
                    for (TuneNote note : it->second.notes) {
                        note.start += at;
                        t.notes.push_back(note);
                    }
                    at += it->second.length;
                }
            }
        } else {
            // "ch: note:len note:len ...", inside a pattern
            if (current.empty()) Fail(lineNo, "notes outside a pattern");
            if (word.back() != ':') Fail(lineNo, "expected 'channel:'");
            int ch = std::stoi(word.substr(0, word.size() - 1));
            Pattern& p = patterns[current];
            int pos = 0;
            std::string token;
            while (words >> token) {
                // The length is taken after the last colon in the token.
                size_t colon = token.rfind(':');
                if (colon == std::string::npos) Fail(lineNo, "note without length: " + token);
                int len = std::stoi(token.substr(colon + 1));
                std::string names = token.substr(0, colon);
                int velocity = 96;
                // A trailing '!' accents the note, giving velocity 120 instead of 96.
                if (!names.empty() && names.back() == '!') {
                    velocity = 120;
                    names.pop_back();
                }
                // "r" is a rest: it advances pos without adding a note.
                if (names != "r") {
                    std::istringstream chord(names);
                    std::string one;
                    // Chord members are joined with '+', and each one starts at the same pos.
                    while (std::getline(chord, one, '+')) {
                        TuneNote n;
                        n.channel = ch;
                        n.start = pos;
                        // Drum notes last one sixteenth, whatever length is written.
                        n.length = ch == 9 ? 1 : len;
                        n.velocity = velocity;
                        if (ch == 9) {
                            auto d = DrumKeys.find(one);
                            if (d == DrumKeys.end()) Fail(lineNo, "no drum " + one);
                            n.key = d->second;
                        } else {
                            n.key = KeyOf(one, lineNo);
                        }
                        p.notes.push_back(n);
                    }
                }
                pos += len;
            }
            // Every channel line of a pattern must add up to the same length, set by the first
            // line; after "C4:4 D4:4" gives 8, a line totalling 12 fails.
            if (p.length != 0 && pos != p.length)
                Fail(lineNo, "channel lines of pattern " + current + " differ in length");
            p.length = pos;
        }
    }
    // The stable sort keeps notes with equal start in the order they were added.
    std::stable_sort(t.notes.begin(), t.notes.end(),
                     [](const TuneNote& a, const TuneNote& b) { return a.start < b.start; });
    t.length = at;
    return t;
}

double TuneSeconds(const Tune& t)
{
    // Sixteenths times 15/tempo seconds; 64 sixteenths at tempo 120 last 8 s.
    return t.length * 15.0 / t.tempo;
}
