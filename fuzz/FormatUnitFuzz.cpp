// The short-form readers on arbitrary text: FormatUnitToNumber and
// FormatUnitToFolat raise only FormatError or OverflowError, GetUnit and
// FormatUnitToInit never throw.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/core/Errors.h"
#include "util/ExtendTool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        rt::Decimal amount = velmora::ExtendTool::FormatUnitToNumber(text);
        velmora::ExtendTool::GetFormatCoin(amount, static_cast<int>(size % 6));
        velmora::ExtendTool::GetFormatCoinDaXie(amount);
        velmora::ExtendTool::FormatUnitToFolat(amount);
    } catch (const rt::FormatError&) {
    } catch (const rt::OverflowError&) {
    }
    try {
        velmora::ExtendTool::FormatUnitToFolat(text);
    } catch (const rt::FormatError&) {
    } catch (const rt::OverflowError&) {
    }
    velmora::ExtendTool::GetUnit(text);
    velmora::ExtendTool::FormatUnitToInit(text);
    return 0;
}
