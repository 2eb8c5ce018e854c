// Evaluator of the small arithmetic and relational expressions in the
// "$CALC$(...)" fields of add-on HTML templates, after their placeholders
// have been replaced by numbers. The value is returned as an integer.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

#include <memory>
#include <vector>

// Grammar, loosest first (all two-operand levels left-associative except ^):
//   relational  = plusminus { ("=" | "<" | ">" | "<=" | ">=" | "<>") plusminus }
//   plusminus   = term { ("+" | "-") term }
//   term        = power { ("*" | "/") power }
//   power       = ("+" | "-") power | factor [ "^" power ]
//   factor      = "(" relational [")"] | number
// Relational operators yield 1 or 0. A sign binds looser than ^, so -2^2 is -4.
//
// Failures set the error flag and make Validate return 0:
// - the text ends where an operand is expected ("1+", "(");
// - a division by zero (the error position is that of the "/");
// - nesting deeper than MaxDepth (the position of the token reached);
// - a result that is not a finite number within the 32-bit range.
// Other unexpected tokens count as 0 where an operand was expected and are
// otherwise ignored; only the error position shows them. Tokens left over
// after a complete expression are ignored.
class CExpression
{
public:
    enum TokenKind
    {
        Number,
        Plus,
        Minus,
        Times,
        Divide,
        Power,
        Open,
        Close,
        Comma,
        Equal,
        Less,
        Greater,
        LessOrEqual,
        GreaterOrEqual,
        NotEqual,
        Other
    };

    class CToken : public wxObject
    {
    public:
        CToken(int kind, int position, double value = 0.0)
            : kind(kind), position(position), value(value)
        {
        }

        int kind;
        int position; // index of the token's first character in the text
        double value; // numbers only
    };

    // How deep parentheses, signs and powers may nest; far beyond any
    // template, low enough to keep the parser's stack small.
    static constexpr int MaxDepth = 100;

    CExpression();
    virtual ~CExpression();
    CExpression(const CExpression&) = delete;
    CExpression& operator=(const CExpression&) = delete;

    // Evaluates text and returns its value truncated toward zero, or 0 when
    // the error flag was set or the text holds no token. The error flag and
    // position describe the last text evaluated.
    int Validate(const wxString& text);

    bool HasError() const { return m_error; }
    // Character position of the last unexpected token, the text length for
    // an unexpected end, or -1.
    int GetErrorPosition() const { return m_errorPosition; }

    // Appends the tokens of text to the token list.
    void Parse(const wxString& text);
    void DeleteTokens();

    double OrExpression();
    double XorExpression();
    double AndExpression();
    double RelationalExpression();
    double PlusMinusExpression();
    double TermExpression();
    double PowerExpression();
    double Factor();
    bool MatchToken(int kind);

private:
    void Advance();
    bool IsCurrent(int kind) const { return m_token && m_token->kind == kind; }
    void SetError(int position);

    std::vector<std::unique_ptr<CToken>> m_tokens;
    int m_currentIndex;
    CToken* m_token;
    bool m_error;
    int m_errorPosition;
    int m_depth;
};
