#pragma once
// What the window tests of the room, the status boxes, captures and the settings share: the Qt
// application, a fresh current folder per test, and a recorder for the message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/vcl.h"

// The one Qt application of the test program, made on first use and kept to the end (Qt's test
// devices must not outlive it when the program ends).
inline void EnsureQtApp()
{
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "game_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

inline std::string ReadBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Runs each test in a new empty current folder and records every message box, answering
// confirmations with `answer`.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        old_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "zarv-screen-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        SetMessageBoxResponder([this](const ShownBox& b) {
            boxes.push_back(b);
            return answer;
        });
    }

    void TearDown() override
    {
        ClearMessageBoxResponder();
        SetSafeWriteFailure(false);
        std::filesystem::current_path(old_);
        std::error_code ec;
        for (auto& e : std::filesystem::recursive_directory_iterator(dir_, ec))
            if (!e.is_symlink(ec))
                std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_, ec);
    }

    // The texts of the boxes shown so far, as "kind: text".
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> out;
        for (const ShownBox& b : boxes) out.push_back(b.kind + ": " + b.text);
        return out;
    }

    std::filesystem::path dir_;
    std::vector<ShownBox> boxes;
    int answer = mrNo;

private:
    std::filesystem::path old_;
};
