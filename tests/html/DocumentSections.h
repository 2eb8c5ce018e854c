// Runs the sections of the page document that follow the object pass one
// at a time, on working texts a test fills in, and gives generators the
// page values that every set-up routine sets.
#pragma once

#include "app/AppSettings.h"
#include "html/HtmlGenerator.h"

#include <wx/string.h>

struct CHtmlGeneratorDocumentSections
{
    // Each section writes the document as UTF-8 bytes; the tests read and
    // give it as characters.
    template <class Section>
    static void OnText(wxString& document, Section section)
    {
        CPageBuffer buffer(document);
        section(buffer);
        document = buffer.ToString();
    }

    static void Prologue(CHtmlGenerator& generator, wxString& document, CPageTexts& texts)
    {
        OnText(document, [&](CPageBuffer& buffer) { generator.WriteServerSidePrologue(buffer, texts); });
    }
    static void Head(CHtmlGenerator& generator, wxString& document, const wxString& folder)
    {
        OnText(document, [&](CPageBuffer& buffer) { generator.WriteDocumentHead(buffer, folder); });
    }
    static void BaseStyle(CHtmlGenerator& generator, wxString& document, const wxString& folder)
    {
        OnText(document, [&](CPageBuffer& buffer) { generator.WriteBaseStyle(buffer, folder); });
    }
    static void StyleLinks(CHtmlGenerator& generator, wxString& document, const wxString& folder, CPageTexts& texts)
    {
        OnText(document, [&](CPageBuffer& buffer) { generator.WriteStyleLinks(buffer, folder, texts); });
    }
    static void Scripts(CHtmlGenerator& generator, wxString& document, const wxString& folder, CPageTexts& texts)
    {
        OnText(document, [&](CPageBuffer& buffer) { generator.WriteScripts(buffer, folder, texts); });
    }
    static void Body(CHtmlGenerator& generator, wxString& document, CBriselPageItem* item, const wxString& folder,
                     CPageTexts& texts)
    {
        OnText(document, [&](CPageBuffer& buffer) { generator.WriteBody(buffer, item, folder, texts); });
    }
    static void FinalConversions(CHtmlGenerator& generator, wxString& document, CPageTexts& texts)
    {
        OnText(document, [&](CPageBuffer& buffer) { generator.FinalConversions(buffer, texts); });
    }
    static void NumberZIndexPlaceholders(wxString& text) { CHtmlGenerator::NumberZIndexPlaceholders(text); }
    static void ApplyFontRewrite(wxString& text, const wxString& usedName, const wxString& family,
                                 const wxString& weight)
    {
        CHtmlGenerator::ApplyFontRewrite(text, usedName, family, weight);
    }

    // The sections from the prologue to the final conversions, in document
    // order, on texts as the object pass left them.
    static wxString Document(CHtmlGenerator& generator, CBriselPageItem* item, const wxString& folder,
                             CPageTexts& texts)
    {
        CPageBuffer document;
        generator.WriteServerSidePrologue(document, texts);
        generator.WriteDocumentHead(document, folder);
        generator.WriteBaseStyle(document, folder);
        generator.WriteStyleLinks(document, folder, texts);
        generator.WriteScripts(document, folder, texts);
        generator.WriteBody(document, item, folder, texts);
        generator.FinalConversions(document, texts);
        return document.ToString();
    }
};

namespace pagedoc
{
// The values that every set-up routine gives a generator, as a new page
// has them: solid white background, black text, free layout, no meta
// choices.
inline void SetUpNewPage(CHtmlGenerator& generator)
{
    generator.m_nBackgroundRepeat = 0;
    generator.m_nBackgroundHAlign = 0;
    generator.m_nBackgroundVAlign = 0;
    generator.m_bNoImageToolbar = false;
    generator.m_nGradientStyle = 0;
    generator.m_bCenterInBrowser = false;
    generator.m_bCenterVertically = false;
    generator.m_bUseContainer = false;
    generator.m_nRobots = 0;
    generator.m_nRevisitAfter = 0;
    generator.m_nOverflowX = 0;
    generator.m_nOverflowY = 0;
    generator.m_nRedirectDelay = 0;
    generator.m_clrBackground = wxColour(255, 255, 255);
    generator.m_clrText = wxColour(0, 0, 0);
    generator.m_szPage = wxSize(970, 600);
}

// Restores the application settings a test changes.
class CSettingsRestorer
{
public:
    CSettingsRestorer() : m_saved(GetAppSettings()) {}
    ~CSettingsRestorer() { GetAppSettings() = m_saved; }
    CSettingsRestorer(const CSettingsRestorer&) = delete;
    CSettingsRestorer& operator=(const CSettingsRestorer&) = delete;

private:
    CAppSettings m_saved;
};
} // namespace pagedoc
