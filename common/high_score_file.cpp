#include "common/high_score_file.h"

#include <climits>

#include "common/blanks.h"
#include "common/decimal_text.h"

namespace {

constexpr int SpareNumbers = 12;
constexpr int RowsPerPump = 5;

// Takes a score file's fields from its bytes, as a text stream reads them; every read is
// bounded and reports failure instead of running past the end.
class ScoreReader {
public:
    explicit ScoreReader(const std::string& bytes) : bytes_(bytes) {}

    // The next run of characters up to a blank or line end (empty at the end of the file);
    // false when the run is longer than limit characters.
    bool Token(size_t limit, std::string& token)
    {
        SkipSpace();
        size_t start = at_;
        while (at_ < bytes_.size() && !IsBlank(bytes_[at_])) {
            if (at_ - start == limit) return false;
            ++at_;
        }
        token.assign(bytes_, start, at_ - start);
        return true;
    }

    // An optionally signed decimal integer that fits 32 bits, after any white space; it ends at
    // the first character that is no digit.
    bool Number(int& value)
    {
        SkipSpace();
        bool negative = false;
        if (at_ < bytes_.size() && (bytes_[at_] == '+' || bytes_[at_] == '-')) negative = bytes_[at_++] == '-';
        long long v = 0;
        size_t digits = 0;
        for (; at_ < bytes_.size() && bytes_[at_] >= '0' && bytes_[at_] <= '9'; ++at_, ++digits) {
            v = v * 10 + (bytes_[at_] - '0');
            if (v > static_cast<long long>(INT_MAX) + 1) return false;
        }
        if (negative) v = -v;
        if (digits == 0 || v < INT_MIN || v > INT_MAX) return false;
        value = static_cast<int>(v);
        return true;
    }

    bool NumberIn(int low, int high, int& value) { return Number(value) && value >= low && value <= high; }

    // A cell: its length, one character that is dropped (the blank after the length), then
    // exactly that many bytes as they stand.
    bool Cell(std::string& text)
    {
        int length = 0;
        if (!NumberIn(0, ScoreFileMaxCellLength, length)) return false;
        if (bytes_.size() - at_ < static_cast<size_t>(length) + 1) return false;
        text.assign(bytes_, at_ + 1, static_cast<size_t>(length));
        at_ += static_cast<size_t>(length) + 1;
        return true;
    }

private:
    void SkipSpace()
    {
        while (at_ < bytes_.size() && IsBlank(bytes_[at_])) ++at_;
    }

    const std::string& bytes_;
    size_t at_ = 0;
};

} // namespace

bool ParseScoreFile(const std::string& bytes, const std::string& signature, TScoreGrid& grid,
                    const std::function<void()>& beforeRow)
{
    ScoreReader in(bytes);
    std::string token;
    // A longer first token cannot be the signature: one character more than it is enough to tell.
    if (!in.Token(signature.size() + 1, token) || token != signature) return false;

    int cols = 0, rows = 0;
    if (!in.NumberIn(ScoreFileMinCols, ScoreFileMaxCols, cols)) return false;
    if (!in.NumberIn(ScoreFileMinRows, ScoreFileMaxRows, rows)) return false;
    // The rows are added as they are read, so that a file claiming a large table and holding
    // little costs no more than its bytes.
    TScoreGrid read(cols, 0);
    for (int c = 0; c < cols; ++c) {
        int width = 0;
        if (!in.Number(width)) return false;
        read.SetColWidth(c, width);
    }
    for (int i = 0; i < SpareNumbers; ++i) {
        int spare = 0;
        if (!in.Number(spare)) return false;
    }
    std::string text;
    for (int r = 0; r < rows; ++r) {
        if (r % RowsPerPump == 0 && beforeRow) beforeRow();
        read.SetRowCount(r + 1);
        for (int c = 0; c < cols; ++c) {
            if (!in.Cell(text)) return false;
            read.SetCell(c, r, text);
        }
    }
    int value = 0;
    for (int r = 1; r < rows; ++r)
        if (!TryStrToInt(read.Cell(ColScore, r), value) || !TryStrToInt(read.Cell(ColLevels, r), value)) return false;
    grid = std::move(read);
    return true;
}

std::string FormatScoreFile(const TScoreGrid& grid, const std::function<void()>& beforeRow)
{
    std::string out = std::string(ScoreFileSignature) + "\r\n";
    out += std::to_string(grid.ColCount()) + " " + std::to_string(grid.RowCount()) + "\r\n";
    for (int c = 0; c < grid.ColCount(); ++c) out += std::to_string(grid.ColWidth(c)) + " ";
    out += "\r\n";
    for (int i = 0; i < SpareNumbers; ++i) out += i ? " 20" : "20";
    out += "\r\n";
    for (int r = 0; r < grid.RowCount(); ++r) {
        if (r % RowsPerPump == 0 && beforeRow) beforeRow();
        for (int c = 0; c < grid.ColCount(); ++c) {
            const std::string& cell = grid.Cell(c, r);
            out += std::to_string(cell.size()) + " ";
            out += cell;
            out += " ";
        }
        out += "\r\n";
    }
    return out;
}
