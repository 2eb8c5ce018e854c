// A line-oriented reader of simple style sheets (jQuery UI themes, the style
// elements of imported pages) into one flat section per selector, with typed
// questions about colours, borders and backgrounds. No cascade, no at-rules.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The declarations of one selector, names in order of first appearance.
class CCssSection
{
public:
    wxString m_Selector;
    wxArrayString m_Names;
    wxArrayString m_Values;
};

// Owning array of sections; adding stores a copy.
class CArrayCCssSection
{
public:
    CArrayCCssSection() = default;
    CArrayCCssSection(const CArrayCCssSection& other);
    CArrayCCssSection& operator=(const CArrayCCssSection& other);
    ~CArrayCCssSection();

    void Add(const CCssSection& section, size_t count = 1);
    void RemoveAt(size_t index, size_t count = 1);
    void DoEmpty();
    size_t GetCount() const { return m_Items.size(); }
    bool IsEmpty() const { return m_Items.empty(); }
    CCssSection& Item(size_t index);
    const CCssSection& Item(size_t index) const;
    CCssSection& operator[](size_t index) { return Item(index); }
    const CCssSection& operator[](size_t index) const { return Item(index); }

private:
    std::vector<std::unique_ptr<CCssSection>> m_Items;
};

class CCssParser
{
public:
    CCssParser();
    virtual ~CCssParser();

    // Reads a style sheet file (encoding detected) and adds its sections;
    // false when it does not exist or cannot be read. Image addresses are
    // later resolved against the file's folder.
    bool Load(const wxString& path);
    // Adds the sections of a style sheet text; always true.
    bool Parse(const wxString& text);
    // Stores the declarations of one rule ("a: b; c: d") for one selector.
    void SplitAndAdd(const wxString& selector, const wxString& declarations);

    bool SetValue(const wxString& selector, const wxString& name, const wxString& value);
    // Selectors compare ignoring case, property names exactly.
    wxString GetValue(const wxString& selector, const wxString& name) const;
    bool HasSection(const wxString& selector) const;

    wxColour GetColor(const wxString& selector) const;
    wxColour GetBackgroundColor(const wxString& selector) const;
    int GetBorderWidth(const wxString& selector) const;
    wxColour GetBorderColor(const wxString& selector) const;
    // Index of the border style keyword (0 none ... 8 outset); 3 when unknown.
    int GetBorderStyle(const wxString& selector) const;
    // A local file path for relative addresses; absolute addresses
    // ("http://...", "data:...") are returned as written.
    wxString GetBackgroundImage(const wxString& selector) const;
    wxString GetBackgroundPosition(const wxString& selector, bool horizontal) const;
    // 1 repeat-x, 2 repeat-y, 3 no-repeat, 0 anything else.
    int GetBackgroundRepeat(const wxString& selector) const;
    // 1 center, 2 right, 0 otherwise.
    int GetBackgroundHorizontalAlignment(const wxString& selector) const;
    // 1 center, 2 bottom, 0 otherwise.
    int GetBackgroundVerticalAlignment(const wxString& selector) const;

    const CArrayCCssSection& GetSections() const { return m_Sections; }
    const wxString& GetBaseFolder() const { return m_BaseFolder; }

    // When false, Parse lower-cases everything but the addresses inside url().
    bool m_KeepCase;

private:
    void StoreRule(const wxString& selectors, const wxString& declarations);
    const CCssSection* FindSection(const wxString& selector) const;

    CArrayCCssSection m_Sections;
    wxString m_BaseFolder;
    // Lower-cased selector -> index in m_Sections.
    std::unordered_map<std::wstring, size_t> m_Index;
};
