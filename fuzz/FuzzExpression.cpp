// Feeds arbitrary text to the expression evaluator: add-on packages come from
// outside, and their template calculations must never crash or hang it.
#include "core/Expression.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString text = wxString::From8BitData(reinterpret_cast<const char*>(data), size);
    CExpression expression;
    const int value = expression.Validate(text);
    if (expression.HasError() && value != 0)
        std::abort();
    if (expression.GetErrorPosition() > static_cast<int>(text.length()))
        std::abort();
    return 0;
}
