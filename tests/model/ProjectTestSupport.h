// Shared by the tests of project files, saving and undo: building site trees
// by hand, a rich project that uses every part of the file, a page object
// with a small record of its own, and the bytes of projects and pages.
#pragma once

#include "app/AppSettings.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <vector>

// A page object whose record is its own marker and asset file, so that
// hand-made files of any version can hold it; it counts its upgrades.
class CProjectTestObject : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CProjectTestObject);

public:
    CProjectTestObject() = default;

    // The marker, the object id, the rectangle and the asset file.
    bool Serialize(wxSerialize& ar) override
    {
        wxPoint position = m_rect.GetPosition();
        wxSize size = m_rect.GetSize();
        if (ar.IsStoring())
            ar << m_nMarker << m_nObjectID << position << size;
        else
        {
            ar >> m_nMarker >> m_nObjectID >> position >> size;
            m_rect = wxRect(position, size);
        }
        if (m_pDoc)
            m_pDoc->SerializeFileName(ar, m_strAsset);
        else if (ar.IsStoring())
            ar << m_strAsset;
        else
            ar >> m_strAsset;
        return ar.IsOk();
    }
    void UpgradeToBRS3() override { ++m_nUpgrades; }
    int GetAssetCount() override { return 1; }
    wxString GetAssetFileName(int index) override { return index == 0 ? m_strAsset : wxString(); }
    void SetAssetFileName(int index, wxString& file) override
    {
        if (index == 0)
            m_strAsset = file;
    }

    int m_nMarker = 0;
    wxString m_strAsset;
    int m_nUpgrades = 0; // not stored
};

namespace projecttest
{
// Last-change dates are fixed so that files come out the same in every run.
inline wxDateTime FixedDate()
{
    return wxDateTime(17, wxDateTime::Mar, 2015, 10, 30, 0);
}

// A node of the site tree, appended under parent (null: the top level), with
// its page pointed at the document and the node as a loader would.
inline CBriselPageItem* AddItem(CBriselDoc& doc, CBriselPageItem* parent, const wxString& name, int pageId,
                                bool folder = false, bool external = false)
{
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = pageId;
    item->m_bFolder = folder;
    item->m_bExternalFile = external;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = name;
    item->m_Page.m_dtLastChange = FixedDate();
    if (parent)
        parent->m_arrChildren.push_back(item);
    else
        doc.m_arrPageItems.push_back(item);
    return item;
}

// Puts object on item's page with the next object id, as the document would.
template <class T>
T* AddObject(CBriselPageItem* item, T* object, const wxRect& rect)
{
    object->m_pDoc = item->m_Page.m_pDoc;
    object->m_pPageItem = item;
    object->m_rect = rect;
    object->m_nObjectID = static_cast<int>(item->m_Page.m_arrObjects.size());
    object->m_strID = wxString::Format("Object%d", object->m_nObjectID + 1);
    item->m_Page.m_arrObjects.push_back(object);
    return object;
}

inline std::vector<unsigned char> Bytes(const wxMemoryOutputStream& stream)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(stream.GetLength()));
    if (!bytes.empty())
        stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The project file the document writes, as bytes.
inline std::vector<unsigned char> ProjectBytes(CBriselDoc& doc)
{
    wxMemoryOutputStream out;
    doc.WriteProject(out);
    return Bytes(out);
}

// One page record alone in an archive, as an undo snapshot holds it.
inline std::vector<unsigned char> PageBytes(CBriselPage& page)
{
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out, 1, wxEmptyString);
        ar.SetUserData(page.m_pDoc);
        page.Serialize(ar);
    }
    return Bytes(out);
}

// Reads the page record PageBytes wrote into page, as a page of doc.
inline bool ReadPageBytes(CBriselDoc& doc, const std::vector<unsigned char>& bytes, CBriselPage& page)
{
    page.m_pDoc = &doc;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    ar.SetUserData(&doc);
    return page.Serialize(ar);
}

// Fills doc with a project that uses every part of the file: folders within
// folders, an external file, a page below a page, breakpoints with object
// states and guides, page guides and events, hyperlink and named styles,
// custom colours, web fonts, every setting and the reserved items away from
// their defaults. File names lie in and beside folder.
inline void FillRichProject(CBriselDoc& doc, const wxString& folder)
{
    CBriselPageItem* index = AddItem(doc, nullptr, "index", 0);
    CBriselPage& page = index->m_Page;
    page.m_strTitle = "Welcome";
    page.m_colBackground.Set(10, 20, 30);
    page.m_colHoverLink.Set(200, 100, 0);
    page.m_strBackgroundImage = wxFileName(folder, "bg.png").GetFullPath();
    page.m_strFavIcon = wxFileName(folder + "/icons", "fav.ico").GetFullPath();
    page.m_sizePage = wxSize(1200, 900);
    page.m_bAutoPageSize = true;
    page.m_strHeadHtml = L"<meta name=\"x\" content=\"\u00e4\u00f6\u00fc \u20ac\">";
    page.m_strMetaTags = "<meta name=\"robots\" content=\"noarchive\">";
    page.m_bNotInSiteMap = true;
    page.m_nReservedB = 77;
    page.m_bReserved = true;
    page.m_strTheme = "smoothness";
    page.m_nJQueryVersion = 2;
    page.m_strLineHeight = "1.4";
    page.m_strBackgroundSize = "cover";
    CGuideLine guide;
    guide.m_bHorizontal = false;
    guide.m_nPosition = 120;
    page.m_arrGuides.Add(guide);
    CEventEx event;
    event.m_strEvent = "onload";
    event.m_nAction = CEventEx::ActionJavascript;
    event.m_strScript = "start();";
    page.m_arrEvents.Add(event);

    CBriselObject* first = AddObject(index, new CBriselObject, wxRect(10, 20, 300, 40));
    CProjectTestObject* second = AddObject(index, new CProjectTestObject, wxRect(10, 80, 200, 100));
    second->m_nMarker = 4242;
    second->m_strAsset = wxFileName(folder, "photo.jpg").GetFullPath();

    CBreakPoint tablet;
    tablet.m_nMaxWidth = 768;
    tablet.m_nPageWidth = 768;
    tablet.m_nOrientation = CBreakPoint::OrientationPortrait;
    tablet.AddObject(first->m_nObjectID, true, wxRect(5, 5, 200, 40));
    tablet.AddObject(second->m_nObjectID, false, wxRect(5, 60, 150, 75));
    guide.m_nPosition = 40;
    tablet.m_arrGuides.Add(guide);
    page.m_arrBreakPoints.Add(tablet);
    CBreakPoint phone;
    phone.m_nMaxWidth = 480;
    phone.AddObject(first->m_nObjectID, true, wxRect(0, 0, 320, 40));
    page.m_arrBreakPoints.Add(phone);

    CBriselPageItem* docs = AddItem(doc, nullptr, "docs", 1, true);
    docs->m_Page.m_bDoNotPublish = true;
    CBriselPageItem* about = AddItem(doc, docs, "about", 2);
    about->m_Page.m_strTitle = "About us";
    about->m_Page.m_strExtension = "php";
    CBriselPageItem* manual = AddItem(doc, docs, "manual.pdf", 3, false, true);
    manual->m_strPath = "/srv/shared/manual.pdf";
    CBriselPageItem* archive = AddItem(doc, docs, "archive", 4, true);
    AddItem(doc, archive, "2014", 5);
    CBriselPageItem* contact = AddItem(doc, nullptr, "contact", 6);
    AddItem(doc, contact, "thanks", 7); // a page below a page

    CHyperLinkStyle linkStyle;
    linkStyle.m_strName = "nav";
    linkStyle.m_bBold[CHyperLinkStyle::StateHover] = true;
    doc.m_arrHyperLinkStyles.Add(linkStyle);
    linkStyle.m_strName = "footer";
    linkStyle.m_arrStrings.Add("kept");
    doc.m_arrHyperLinkStyles.Add(linkStyle);
    CStyle style;
    style.m_strName = "Heading 1";
    style.m_nReserved = 1;
    style.m_strSelector = "h1";
    style.m_strFontFamily = "Arial";
    style.m_strFontSize = "24";
    style.m_strBold = "True";
    doc.m_arrStyles.Add(style);
    style.m_strName = "Note";
    style.m_nReserved = 2;
    style.m_strSelector.clear();
    style.m_clrText.Set(0, 0, 128);
    doc.m_arrStyles.Add(style);

    for (int i = 0; i < CBriselDoc::CustomColorCount; ++i)
        doc.m_colCustom[i].Set(static_cast<unsigned char>(15 - i), static_cast<unsigned char>(3 * i), 200);
    doc.m_nPublishScope = 2;
    doc.m_strPublishLocation = "Live server";
    doc.m_bGenerateSiteMap = true;
    doc.m_strSiteURL = "https://www.example.org/";
    doc.m_bGenerateSearchIndex = true;
    doc.m_strSearchIndexFile = "find.js";
    doc.m_nSearchIndexSource = 2;
    doc.m_bIndexWordsOnce = true;
    doc.m_bUseAbsoluteLinks = true;
    doc.m_strBaseURL = "https://www.example.org/site/";
    doc.m_arrWebFonts.Add("Lobster|lobster.eot|lobster.svg|lobster.ttf|lobster.woff");
    doc.m_bIncludePageNameInID = true;
    doc.m_bExternalStyleSheet = true;
    doc.m_bExternalGlobalStyleSheet = true;
    doc.m_bUseCSS3Gradients = true;
    doc.m_bHtmlBeautifier = true;
    doc.m_nFontFaceMode = 1;
    doc.m_bOptimizeInlineStyles = true;
    doc.m_bKeepInlineStyles = true;
    doc.m_bIncludeVisibility = false;
    doc.m_strReserved1 = "first reserved";
    doc.m_strReserved2 = "second reserved";
    doc.m_strReserved3 = "third reserved";
    doc.m_bReserved1 = true;
    doc.m_bReserved2 = true;
    doc.m_nReserved1 = 11;
    doc.m_nReserved2 = 12;
}

// Keeps the application settings a test changes and puts them back.
class CAppSettingsGuard
{
public:
    CAppSettingsGuard() : m_saved(GetAppSettings()) {}
    ~CAppSettingsGuard() { GetAppSettings() = m_saved; }
    CAppSettingsGuard(const CAppSettingsGuard&) = delete;
    CAppSettingsGuard& operator=(const CAppSettingsGuard&) = delete;

private:
    CAppSettings m_saved;
};
} // namespace projecttest
