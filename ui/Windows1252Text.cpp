#include "Windows1252Text.h"

#include "Windows1252.h"

namespace brickvault {

QString FromWindows1252(std::string_view bytes)
{
    return QString::fromStdU16String(windows1252::Decode(bytes));
}

std::string ToWindows1252(const QString& text)
{
    return windows1252::Encode(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())));
}

} // namespace brickvault
