// Every kind that names a font in its published style names it with the
// fallbacks a browser takes when the family is not installed, ending in the
// family's generic family: the face the canvas draws a missing family with
// comes before it. A family alone shows a serif in a browser without it,
// where the canvas draws a sans-serif.
#include "ObjectTestPage.h"

#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/gallery/WebPhotoGallery.h"
#include "objects/media/WebAudioVideo.h"

#include <gtest/gtest.h>

#include <wx/dir.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// Everything the object writes into a page and its style sheet.
wxString PublishedText(CBriselObject& object)
{
    CPageBuffer out;
    object.WriteHTMLCode(out, true);
    CPageBuffer css;
    object.AppendCSS(css);
    return object.GetBeforeStylesHTML() + object.GetHeaderHTML() + object.GetCSS() + css.ToString() +
           object.GetStartofPageHTML() + out.ToString() + object.GetEndofPageHTML() +
           object.GetDocumentReadyScript();
}

// The values of every "font-family:" declaration in text (in style sheets
// and style attributes), a quoted family read whole; a declaration a script
// puts together from its settings is left out, and the script's "fontFamily"
// setting (a string literal) is read instead.
std::vector<wxString> FontFamilyValues(const wxString& text)
{
    std::vector<wxString> values;
    const wxString name = wxS("font-family:");
    for (size_t at = text.find(name); at != wxString::npos; at = text.find(name, at + 1))
    {
        wxString value;
        bool familyStarts = true;
        for (size_t i = at + name.length(); i < text.length(); ++i)
        {
            const wxUniChar c = text[i];
            if (familyStarts && (c == '"' || c == '\'') && text.find(c, i + 1) != wxString::npos)
            {
                const size_t close = text.find(c, i + 1);
                value += text.Mid(i, close + 1 - i);
                i = close;
                familyStarts = false;
                continue;
            }
            if (wxString(wxS(";}\"\r\n")).Contains(c))
                break;
            value += c;
            if (c == ',')
                familyStarts = true;
            else if (c != ' ')
                familyStarts = false;
        }
        value.Trim(false).Trim(true);
        if (!value.Contains(wxS(" + ")))
            values.push_back(value);
    }
    const wxString setting = wxS("fontFamily: ");
    for (size_t at = text.find(setting); at != wxString::npos; at = text.find(setting, at + 1))
    {
        const size_t open = at + setting.length();
        if (open >= text.length() || (text[open] != '"' && text[open] != '\''))
            continue;
        size_t close = open + 1;
        while (close < text.length() && text[close] != text[open])
            close += text[close] == '\\' ? 2 : 1;
        wxString literal = text.Mid(open + 1, close - open - 1);
        literal.Replace(wxS("\\'"), wxS("'"));
        literal.Replace(wxS("\\\""), wxS("\""));
        values.push_back(literal);
    }
    return values;
}

// Whether a font-family value ends in a generic family (or takes its parent's).
bool EndsInAGenericFamily(const wxString& value)
{
    static const std::set<wxString> generic = {wxS("serif"),   wxS("sans-serif"), wxS("monospace"),
                                               wxS("cursive"), wxS("fantasy"),    wxS("system-ui"),
                                               wxS("inherit")};
    const wxString last = value.AfterLast(',').Trim(false).Trim(true);
    return generic.count(last) > 0;
}

// The first family of a font-family value, without its quotes.
wxString FirstFamily(const wxString& value)
{
    wxString first = value.BeforeFirst(',').Trim(false).Trim(true);
    if (first.length() >= 2 && (first[0] == '"' || first[0] == '\'') && first.Last() == first[0])
        first = first.Mid(1, first.length() - 2);
    return first;
}

// The values the object publishes that name a web-safe family without the
// generic family after it, after the designer picked Verdana for it.
std::vector<wxString> FamiliesAlone(CBriselObject& object)
{
    wxString verdana = wxS("Verdana");
    object.SetDefaultFont(verdana, 10, *wxBLACK);
    std::vector<wxString> alone;
    for (const wxString& value : FontFamilyValues(PublishedText(object)))
        if (IsWebSafeFont(FirstFamily(value)) && !EndsInAGenericFamily(value))
            alone.push_back(value);
    return alone;
}
} // namespace

TEST(PublishedFonts, EveryKindNamesItsFontWithItsFallbacks)
{
    std::map<std::string, std::vector<wxString>> alone;
    size_t kindsWithFonts = 0;
    for (const std::string& kind : objecttest::StoredKinds())
    {
        SCOPED_TRACE(kind);
        objecttest::CTestPage page;
        page.item.m_Page.m_pUndoDoc = &page.doc;
        CBriselObject* object = objecttest::NewObjectOfKind(kind);
        ASSERT_NE(object, nullptr);
        page.Add(object, 1);
        object->m_strID = wxS("Probe");
        object->m_rect = wxRect(10, 10, 300, 120);
        if (!FontFamilyValues(PublishedText(*object)).empty())
            ++kindsWithFonts;
        const std::vector<wxString> values = FamiliesAlone(*object);
        if (!values.empty())
            alone[kind] = values;
    }
    EXPECT_GE(kindsWithFonts, 30u);
    for (const auto& kind : alone)
        ADD_FAILURE() << kind.first << " names a font without a generic family: "
                      << ::testing::PrintToString(kind.second);
}

TEST(PublishedFonts, ObjectsWithTheirListsAndTextsFilledInNameTheirFontsWithTheirFallbacks)
{
    // Objects that write a font only for what they hold (a shape's or a
    // logo's text, a gallery's titles, a player's own controls), from the
    // example projects and set up here.
    std::map<std::string, std::vector<wxString>> alone;
    std::set<std::string> withFonts;
    const auto check = [&](CBriselObject& object) {
        const std::string kind = wxString(object.GetClassInfo()->GetClassName()).utf8_string();
        if (!FontFamilyValues(PublishedText(object)).empty())
            withFonts.insert(kind);
        for (const wxString& value : FamiliesAlone(object))
            alone[kind].push_back(value);
    };
    wxArrayString projects;
    wxDir::GetAllFiles(testutil::FixturePath("fuzz/project"), &projects, wxS("*.brs"));
    ASSERT_GE(projects.size(), 10u);
    for (const wxString& project : projects)
    {
        SCOPED_TRACE(project.utf8_string());
        CBriselDoc doc;
        wxString error;
        ASSERT_TRUE(doc.OpenProject(project, error)) << error;
        std::vector<CBriselPageItem*> items(doc.m_arrPageItems.begin(), doc.m_arrPageItems.end());
        for (size_t i = 0; i < items.size(); ++i)
        {
            for (CBriselPageItem* child : items[i]->m_arrChildren)
                items.push_back(child);
            for (CBriselObject* object : items[i]->m_Page.m_arrObjects)
                check(*object);
        }
    }
    {
        objecttest::CTestPage page;
        CWebPhotoGallery* gallery = page.Add(new CWebPhotoGallery, 1);
        gallery->m_strID = wxS("Gallery");
        gallery->m_IncludeTitle = true;
        check(*gallery);
        CWebAudioVideo* player = page.Add(new CWebAudioVideo, 2);
        player->m_strID = wxS("Player");
        player->m_bEnableHTML5 = true;
        player->m_bShowControls = true;
        check(*player);
    }
    for (const char* kind : {"CWebShape", "CWebLogo", "CWebPhotoGallery", "CWebAudioVideo"})
        EXPECT_TRUE(withFonts.count(kind)) << kind << " wrote no font";
    for (const auto& kind : alone)
        ADD_FAILURE() << kind.first << " names a font without a generic family: "
                      << ::testing::PrintToString(kind.second);
}
