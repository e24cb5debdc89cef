/*
 * Scans the text once and blanks each number in a copy of equal length, so one index serves both
 * strings.
 */
#include "engine/base/JsonNumbers.h"

namespace engine {

std::string JsonNumbers::cut(const std::string& text, std::vector<std::string>& numbers) {
    std::string out = text;
    const size_t n = text.size();
    auto digit = [&](size_t i) { return i < n && text[i] >= '0' && text[i] <= '9'; };
    auto digits = [&](size_t i) {
        while (digit(i)) ++i;
        return i;
    };
    size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string.
            for (++i; i < n && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            ++i;
            continue;
        }
        const bool minus = c == '-';
        if (!digit(minus ? i + 1 : i)) {
            ++i;
            continue;
        }
        const size_t start = i;
        i += minus ? 1 : 0;
        // A leading zero ends the integer part: 012 is cut as 0 and then 12.
        i = text[i] == '0' ? i + 1 : digits(i);
        if (i < n && text[i] == '.' && digit(i + 1)) i = digits(i + 1);
        if (i < n && (text[i] == 'e' || text[i] == 'E')) {
            const size_t sign = i + 1 < n && (text[i + 1] == '+' || text[i + 1] == '-') ? i + 2 : i + 1;
            // Without exponent digits the e stays in the text, so 1e+ is cut as 1.
            if (digit(sign)) i = digits(sign);
        }
        numbers.emplace_back(text, start, i - start);
        out.replace(start, i - start, i - start, ' ');
        out[start] = '0';
    }
    return out;
}

}  // namespace engine
