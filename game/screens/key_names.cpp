/*
 * Gives the settings window a name for each virtual-key code a player may bind. The table of
 * bindable keys is turned at compile time into a 256-entry array indexed by code, so a lookup is
 * one range check and one array read.
 */
#include "game/screens/key_names.h"

#include <array>

namespace {

struct KeyName {
    int vk;
    const char* name;
};

// The bindable keys, in code order.
constexpr KeyName KeyNames[KeyNameCount] = {
    {8, "Back"},   {13, "Enter"}, {16, "Shift"}, {17, "Ctrl"},  {18, "Alt"},   {32, "Space"},
    {33, "PgUp"},  {34, "PgDn"},  {35, "End"},   {36, "Home"},  {37, "Left"},  {38, "Up"},
    {39, "Right"}, {40, "Down"},  {45, "Ins"},   {46, "Del"},
    {48, "0"},     {49, "1"},     {50, "2"},     {51, "3"},     {52, "4"},     {53, "5"},
    {54, "6"},     {55, "7"},     {56, "8"},     {57, "9"},
    {65, "A"},     {66, "B"},     {67, "C"},     {68, "D"},     {69, "E"},     {70, "F"},
    {71, "G"},     {72, "H"},     {73, "I"},     {74, "J"},     {75, "K"},     {76, "L"},
    {77, "M"},     {78, "N"},     {79, "O"},     {80, "P"},     {81, "Q"},     {82, "R"},
    {83, "S"},     {84, "T"},     {85, "U"},     {86, "V"},     {87, "W"},     {88, "X"},
    {89, "Y"},     {90, "Z"},
    {96, "N0"},    {97, "N1"},    {98, "N2"},    {99, "N3"},    {100, "N4"},   {101, "N5"},
    {102, "N6"},   {103, "N7"},   {104, "N8"},   {105, "N9"},
    {106, "N*"},   {107, "N+"},   {109, "N-"},   {110, "NDel"}, {111, "N/"},
    {186, ";"},    {187, "+"},    {188, "<"},    {189, "-"},    {190, ">"},    {191, "?"},
    {192, "~"},    {219, "["},    {220, "|"},    {221, "]"},    {222, "'"},
};

// Direct lookup by code; codes run from 0 to 255.
constexpr std::array<const char*, 256> BuildIndex()
{
    // Value-initialised, so every code missing from KeyNames maps to nullptr, which KeyNameOf
    // returns as unbindable.
    std::array<const char*, 256> index{};
    // If a code appeared twice, the later name would win.
    for (const KeyName& k : KeyNames) index[k.vk] = k.name;
    return index;
}

// Built at compile time, so no start-up initialisation order matters for lookups.
constexpr std::array<const char*, 256> KeyIndex = BuildIndex();

} // namespace

const char* KeyNameOf(int vk)
{
    // Negative codes and codes of 256 or more return nullptr before indexing, as codes without an
    // entry do.
    if (vk < 0 || vk >= static_cast<int>(KeyIndex.size())) return nullptr;
    return KeyIndex[vk];
}
