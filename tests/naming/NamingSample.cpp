// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Declarations of every kind the naming scheme covers, each once well named
// and once not, and the names kept by design. CheckNaming.cmake runs
// clang-tidy over this file with the tree's .clang-tidy; it is never built.

#define TAMBERLUNE_WELL_NAMED 1
#define badMacro 2
#define HWY_TARGET_INCLUDE "NamingSample.cpp"

namespace {

constexpr int kWellNamedConstant = TAMBERLUNE_WELL_NAMED;
constexpr int badConstant = badMacro;

struct WellNamedType
{
    int wellNamedMember = 0;
    int bad_member = 0;
    int m_prefixed = 0;
    int trailing_ = 0;
    int horizontalLayout_5 = 0;
    int pasteButton_2 = 0;
};

struct badType
{
};

using WellNamedAlias = int;
using bad_alias = int;

enum class WellNamedEnum { WellNamedEnumerator, badEnumerator };

class Dialog
{
public:
    static constexpr int kWellNamedClassConstant = 1;
    static constexpr int badClassConstant = 2;

    int wellNamedMethod(int wellNamedParameter) { return wellNamedParameter; }
    int BadMethod(int BadParameter) { return BadParameter; }
    void Paint() {}
    void Export() {}
    void on_pasteButton_2_clicked() {}
    void on_saveButton_clicked() {}
    void initTestCase() {}
    void parseTimes_data() {}
};

int WellNamedFunction(int wellNamedParameter)
{
    const int localConstant = 1;
    constexpr int kLocalConstant = 2;
    static const int staticLocal = 3;
    int wellNamedVariable = wellNamedParameter;
    int Bad_Variable = localConstant + kLocalConstant + staticLocal;
    return wellNamedVariable + Bad_Variable;
}

int badFunction()
{
    return 0;
}

float smooth(float value)
{
    return value;
}

void BM_Case() {}

} // namespace

float GetBoxPlot(float value)
{
    return value;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, unsigned long size)
{
    return data == nullptr || size == 0 ? 0 : 1;
}
