// The periodic table's one table (PeriodicTableData.h). The attributes are the table's own picks
// for children: magnetic the four metals a fridge magnet holds at room temperature, radioactive
// those with no stable form, corrosive the alkali metals and halogens that bite.
#include "games/elements_lab/table/PeriodicTableData.h"

#include <array>

namespace Zintra::PeriodicTableData {
namespace {

// Holds the fixed element data at compile time and answers lookups by number or by symbol from it.
// A row's position is its key: Find goes straight to index number - 1 without comparing the stored
// number, so rows must stay in atomic order with no gap, while FindSymbol scans. The three flags
// are magnetic, radioactive and corrosive in that order, and no row sets more than one: francium
// counts as radioactive, not corrosive. Lanthanum to lutetium take columns 2 to 16 of row 8 and
// actinium to lawrencium the same columns of row 9, which leaves column 2 empty in rows 5 and 6.
constexpr std::array<PeriodicTableRow, kElementCount> kRows{{
    {1, "H", "Hydrogen", 0, 0, false, false, false},       {2, "He", "Helium", 17, 0, false, false, false},
    {3, "Li", "Lithium", 0, 1, false, false, true},        {4, "Be", "Beryllium", 1, 1, false, false, false},
    {5, "B", "Boron", 12, 1, false, false, false},         {6, "C", "Carbon", 13, 1, false, false, false},
    {7, "N", "Nitrogen", 14, 1, false, false, false},      {8, "O", "Oxygen", 15, 1, false, false, false},
    {9, "F", "Fluorine", 16, 1, false, false, true},       {10, "Ne", "Neon", 17, 1, false, false, false},
    {11, "Na", "Sodium", 0, 2, false, false, true},        {12, "Mg", "Magnesium", 1, 2, false, false, false},
    {13, "Al", "Aluminium", 12, 2, false, false, false},   {14, "Si", "Silicon", 13, 2, false, false, false},
    {15, "P", "Phosphorus", 14, 2, false, false, false},   {16, "S", "Sulfur", 15, 2, false, false, false},
    {17, "Cl", "Chlorine", 16, 2, false, false, true},     {18, "Ar", "Argon", 17, 2, false, false, false},
    {19, "K", "Potassium", 0, 3, false, false, true},      {20, "Ca", "Calcium", 1, 3, false, false, false},
    {21, "Sc", "Scandium", 2, 3, false, false, false},     {22, "Ti", "Titanium", 3, 3, false, false, false},
    {23, "V", "Vanadium", 4, 3, false, false, false},      {24, "Cr", "Chromium", 5, 3, false, false, false},
    {25, "Mn", "Manganese", 6, 3, false, false, false},    {26, "Fe", "Iron", 7, 3, true, false, false},
    {27, "Co", "Cobalt", 8, 3, true, false, false},        {28, "Ni", "Nickel", 9, 3, true, false, false},
    {29, "Cu", "Copper", 10, 3, false, false, false},      {30, "Zn", "Zinc", 11, 3, false, false, false},
    {31, "Ga", "Gallium", 12, 3, false, false, false},     {32, "Ge", "Germanium", 13, 3, false, false, false},
    {33, "As", "Arsenic", 14, 3, false, false, false},     {34, "Se", "Selenium", 15, 3, false, false, false},
    {35, "Br", "Bromine", 16, 3, false, false, true},      {36, "Kr", "Krypton", 17, 3, false, false, false},
    {37, "Rb", "Rubidium", 0, 4, false, false, true},      {38, "Sr", "Strontium", 1, 4, false, false, false},
    {39, "Y", "Yttrium", 2, 4, false, false, false},       {40, "Zr", "Zirconium", 3, 4, false, false, false},
    {41, "Nb", "Niobium", 4, 4, false, false, false},      {42, "Mo", "Molybdenum", 5, 4, false, false, false},
    {43, "Tc", "Technetium", 6, 4, false, true, false},    {44, "Ru", "Ruthenium", 7, 4, false, false, false},
    {45, "Rh", "Rhodium", 8, 4, false, false, false},      {46, "Pd", "Palladium", 9, 4, false, false, false},
    {47, "Ag", "Silver", 10, 4, false, false, false},      {48, "Cd", "Cadmium", 11, 4, false, false, false},
    {49, "In", "Indium", 12, 4, false, false, false},      {50, "Sn", "Tin", 13, 4, false, false, false},
    {51, "Sb", "Antimony", 14, 4, false, false, false},    {52, "Te", "Tellurium", 15, 4, false, false, false},
    {53, "I", "Iodine", 16, 4, false, false, false},       {54, "Xe", "Xenon", 17, 4, false, false, false},
    {55, "Cs", "Caesium", 0, 5, false, false, true},       {56, "Ba", "Barium", 1, 5, false, false, false},
    {57, "La", "Lanthanum", 2, 8, false, false, false},    {58, "Ce", "Cerium", 3, 8, false, false, false},
    {59, "Pr", "Praseodymium", 4, 8, false, false, false}, {60, "Nd", "Neodymium", 5, 8, false, false, false},
    {61, "Pm", "Promethium", 6, 8, false, true, false},    {62, "Sm", "Samarium", 7, 8, false, false, false},
    {63, "Eu", "Europium", 8, 8, false, false, false},     {64, "Gd", "Gadolinium", 9, 8, true, false, false},
    {65, "Tb", "Terbium", 10, 8, false, false, false},     {66, "Dy", "Dysprosium", 11, 8, false, false, false},
    {67, "Ho", "Holmium", 12, 8, false, false, false},     {68, "Er", "Erbium", 13, 8, false, false, false},
    {69, "Tm", "Thulium", 14, 8, false, false, false},     {70, "Yb", "Ytterbium", 15, 8, false, false, false},
    {71, "Lu", "Lutetium", 16, 8, false, false, false},    {72, "Hf", "Hafnium", 3, 5, false, false, false},
    {73, "Ta", "Tantalum", 4, 5, false, false, false},     {74, "W", "Tungsten", 5, 5, false, false, false},
    {75, "Re", "Rhenium", 6, 5, false, false, false},      {76, "Os", "Osmium", 7, 5, false, false, false},
    {77, "Ir", "Iridium", 8, 5, false, false, false},      {78, "Pt", "Platinum", 9, 5, false, false, false},
    {79, "Au", "Gold", 10, 5, false, false, false},        {80, "Hg", "Mercury", 11, 5, false, false, false},
    {81, "Tl", "Thallium", 12, 5, false, false, false},    {82, "Pb", "Lead", 13, 5, false, false, false},
    {83, "Bi", "Bismuth", 14, 5, false, false, false},     {84, "Po", "Polonium", 15, 5, false, true, false},
    {85, "At", "Astatine", 16, 5, false, true, false},     {86, "Rn", "Radon", 17, 5, false, true, false},
    {87, "Fr", "Francium", 0, 6, false, true, false},      {88, "Ra", "Radium", 1, 6, false, true, false},
    {89, "Ac", "Actinium", 2, 9, false, true, false},      {90, "Th", "Thorium", 3, 9, false, true, false},
    {91, "Pa", "Protactinium", 4, 9, false, true, false},  {92, "U", "Uranium", 5, 9, false, true, false},
    {93, "Np", "Neptunium", 6, 9, false, true, false},     {94, "Pu", "Plutonium", 7, 9, false, true, false},
    {95, "Am", "Americium", 8, 9, false, true, false},     {96, "Cm", "Curium", 9, 9, false, true, false},
    {97, "Bk", "Berkelium", 10, 9, false, true, false},    {98, "Cf", "Californium", 11, 9, false, true, false},
    {99, "Es", "Einsteinium", 12, 9, false, true, false},  {100, "Fm", "Fermium", 13, 9, false, true, false},
    {101, "Md", "Mendelevium", 14, 9, false, true, false}, {102, "No", "Nobelium", 15, 9, false, true, false},
    {103, "Lr", "Lawrencium", 16, 9, false, true, false},  {104, "Rf", "Rutherfordium", 3, 6, false, true, false},
    {105, "Db", "Dubnium", 4, 6, false, true, false},      {106, "Sg", "Seaborgium", 5, 6, false, true, false},
    {107, "Bh", "Bohrium", 6, 6, false, true, false},      {108, "Hs", "Hassium", 7, 6, false, true, false},
    {109, "Mt", "Meitnerium", 8, 6, false, true, false},   {110, "Ds", "Darmstadtium", 9, 6, false, true, false},
    {111, "Rg", "Roentgenium", 10, 6, false, true, false}, {112, "Cn", "Copernicium", 11, 6, false, true, false},
    {113, "Nh", "Nihonium", 12, 6, false, true, false},    {114, "Fl", "Flerovium", 13, 6, false, true, false},
    {115, "Mc", "Moscovium", 14, 6, false, true, false},   {116, "Lv", "Livermorium", 15, 6, false, true, false},
    {117, "Ts", "Tennessine", 16, 6, false, true, false},  {118, "Og", "Oganesson", 17, 6, false, true, false},
}};

} // namespace

// The span is a view of the static array, not a copy. It stays valid for the whole run, as do
// pointers to its rows and the string literals they hold, so callers neither free nor need to copy
// them.
std::span<const PeriodicTableRow> Rows() { return kRows; }

// Constant-time lookup that relies on the row order: Find(26) reads index 25, which is iron. The
// result points into the static table, so it is owned by nobody and two calls with the same number
// give the same address.
const PeriodicTableRow* Find(int atomicNumber) {
    // The test has to come before the index is formed: with 0 the subtraction gives -1, which the
    // cast to size_t would turn into a huge index. Both ends are valid numbers, so 1 reads index 0
    // and 118 reads index 117, the last row.
    if (atomicNumber < 1 || atomicNumber > kElementCount) return nullptr;
    // The subtraction is done in int and only its result is cast, which the range check has
    // already shown to be 0 or more.
    return &kRows[static_cast<size_t>(atomicNumber - 1)];
}

// Walks the rows in atomic order and stops at the first match, so hydrogen costs one comparison
// and oganesson 118. Comparing a string_view with the row's pointer compares the characters, not
// the addresses. Case counts: "Co" finds cobalt, while "CO" and "co" find nothing.
const PeriodicTableRow* FindSymbol(std::string_view symbol) {
    // The loop variable must stay a reference, because its address is returned: a copy would leave
    // the caller with a pointer to a dead local. Each row also needs a non-null symbol, since the
    // comparison reads it up to its terminator.
    for (const auto& row : kRows)
        if (symbol == row.symbol) return &row;
    // Empty text ends here too, as no row has an empty symbol; callers must test for null before
    // they read the row.
    return nullptr;
}

} // namespace Zintra::PeriodicTableData
