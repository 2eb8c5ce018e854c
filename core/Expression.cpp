#include "core/Expression.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace
{
bool IsNumberChar(wxUniChar c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

// The longest valid number at the start of the run ("1.2.3" gives 1.2),
// independent of the C locale's decimal separator.
double ToNumber(const std::string& run)
{
    double value = 0.0;
    const auto result = std::from_chars(run.data(), run.data() + run.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return std::numeric_limits<double>::infinity();
    if (result.ec != std::errc())
        return 0.0;
    return value;
}

int ToPosition(size_t index)
{
    return index > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(index);
}
} // namespace

CExpression::CExpression()
    : m_currentIndex(-1), m_token(nullptr), m_error(false), m_errorPosition(-1), m_depth(0)
{
}

CExpression::~CExpression() = default;

int CExpression::Validate(const wxString& text)
{
    m_error = false;
    m_errorPosition = -1;
    m_depth = 0;
    DeleteTokens();
    Parse(text);

    double result = 0.0;
    if (!m_tokens.empty())
    {
        m_currentIndex = 0;
        m_token = m_tokens.front().get();
        result = OrExpression();
    }

    // Infinite, undefined and out-of-range values have no integer to stand
    // for; a template must not receive an arbitrary number for them.
    const double truncated = std::trunc(result);
    if (!m_error && !(truncated >= static_cast<double>(INT_MIN) &&
                      truncated <= static_cast<double>(INT_MAX)))
        m_error = true;

    if (m_error && m_errorPosition < 0)
        m_errorPosition = ToPosition(text.length());
    DeleteTokens();
    return m_error ? 0 : static_cast<int>(truncated);
}

void CExpression::Parse(const wxString& text)
{
    const size_t length = text.length();
    size_t i = 0;
    while (i < length)
    {
        const wxUniChar c = text[i];
        const int position = ToPosition(i);
        if (c == ' ')
        {
            ++i;
            continue;
        }
        if (IsNumberChar(c))
        {
            std::string run;
            while (i < length && IsNumberChar(text[i]))
                run += static_cast<char>(text[i++].GetValue());
            m_tokens.push_back(std::make_unique<CToken>(Number, position, ToNumber(run)));
            continue;
        }

        const wxUniChar next = i + 1 < length ? text[i + 1] : wxUniChar(0);
        int kind = Other;
        size_t width = 1;
        switch (c.GetValue())
        {
        case '+': kind = Plus; break;
        case '-': kind = Minus; break;
        case '*': kind = Times; break;
        case '/': kind = Divide; break;
        case '^': kind = Power; break;
        case '(': kind = Open; break;
        case ')': kind = Close; break;
        case ',': kind = Comma; break;
        case '=': kind = Equal; break;
        case '<':
            kind = Less;
            if (next == '=')
                kind = LessOrEqual, width = 2;
            else if (next == '>')
                kind = NotEqual, width = 2;
            break;
        case '>':
            kind = Greater;
            if (next == '=')
                kind = GreaterOrEqual, width = 2;
            break;
        default: break;
        }
        m_tokens.push_back(std::make_unique<CToken>(kind, position));
        i += width;
    }
}

void CExpression::DeleteTokens()
{
    m_tokens.clear();
    m_currentIndex = -1;
    m_token = nullptr;
}

void CExpression::Advance()
{
    if (m_currentIndex < 0 || static_cast<size_t>(m_currentIndex) + 1 >= m_tokens.size())
    {
        m_currentIndex = ToPosition(m_tokens.size());
        m_token = nullptr;
        return;
    }
    ++m_currentIndex;
    m_token = m_tokens[m_currentIndex].get();
}

void CExpression::SetError(int position)
{
    if (m_error)
        return;
    m_error = true;
    m_errorPosition = position;
}

// The bitwise levels have no operator characters of their own; they pass the
// value on so that the grammar keeps room for them.
double CExpression::OrExpression()
{
    return XorExpression();
}

double CExpression::XorExpression()
{
    return AndExpression();
}

double CExpression::AndExpression()
{
    return RelationalExpression();
}

double CExpression::RelationalExpression()
{
    double value = PlusMinusExpression();
    while (m_token)
    {
        const int kind = m_token->kind;
        if (kind != Equal && kind != Less && kind != Greater && kind != LessOrEqual &&
            kind != GreaterOrEqual && kind != NotEqual)
            break;
        Advance();
        const double right = PlusMinusExpression();
        bool result = false;
        switch (kind)
        {
        case Equal: result = value == right; break;
        case Less: result = value < right; break;
        case Greater: result = value > right; break;
        case LessOrEqual: result = value <= right; break;
        case GreaterOrEqual: result = value >= right; break;
        default: result = value != right; break; // also true when either side is not a number
        }
        value = result ? 1.0 : 0.0;
    }
    return value;
}

double CExpression::PlusMinusExpression()
{
    double value = TermExpression();
    while (IsCurrent(Plus) || IsCurrent(Minus))
    {
        const bool plus = m_token->kind == Plus;
        Advance();
        const double right = TermExpression();
        value = plus ? value + right : value - right;
    }
    return value;
}

double CExpression::TermExpression()
{
    double value = PowerExpression();
    while (IsCurrent(Times) || IsCurrent(Divide))
    {
        const bool times = m_token->kind == Times;
        const int position = m_token->position;
        Advance();
        const double right = PowerExpression();
        if (times)
        {
            value *= right;
        }
        else if (right == 0.0)
        {
            SetError(position);
            value = 0.0;
        }
        else
        {
            value /= right;
        }
    }
    return value;
}

double CExpression::PowerExpression()
{
    if (m_error)
        return 0.0;
    if (m_depth >= MaxDepth)
    {
        SetError(m_token ? m_token->position : -1);
        return 0.0;
    }
    ++m_depth;
    double value = 0.0;
    if (IsCurrent(Plus) || IsCurrent(Minus))
    {
        const bool minus = m_token->kind == Minus;
        Advance();
        value = PowerExpression();
        if (minus)
            value = -value;
    }
    else
    {
        value = Factor();
        if (IsCurrent(Power))
        {
            Advance();
            const double exponent = PowerExpression();
            value = std::pow(value, exponent);
        }
    }
    --m_depth;
    return value;
}

double CExpression::Factor()
{
    if (m_error)
        return 0.0;
    if (!m_token)
    {
        m_error = true;
        return 0.0;
    }
    const CToken* token = m_token;
    Advance();
    switch (token->kind)
    {
    case Open:
    {
        const double value = OrExpression();
        if (!m_error)
            MatchToken(Close); // a missing close parenthesis is forgiven
        return value;
    }
    case Number:
        return token->value;
    default:
        // Counts as 0 where an operand was expected; evaluation goes on.
        m_errorPosition = token->position;
        return 0.0;
    }
}

bool CExpression::MatchToken(int kind)
{
    if (!m_token)
        return false;
    if (m_token->kind != kind)
    {
        m_errorPosition = m_token->position;
        return false;
    }
    Advance();
    return true;
}
