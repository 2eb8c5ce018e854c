// The logo's model: its defaults, its record, copying, moving with a size
// preset, and the files and links it holds.
#include "objects/drawing/WebLogo.h"
#include "core/StoredGeometry.h"
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"

#include "core/LinkHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

#include <wx/intl.h>

// Lets wxWidgets create a logo from its class name, for which the class needs its default
// constructor.
wxIMPLEMENT_DYNAMIC_CLASS(CWebLogo, CBriselObject);

namespace
{
// Projects older than this hold no output format.
const int kVersionOutputFormat = 188;

// One call serves both directions, so Serialize lists the fields once and reading cannot get out
// of step with writing.
template <class T>
void Item(wxSerialize& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}
} // namespace

CWebLogo::CWebLogo()
{
    CommonConstruct();
}

CWebLogo::CWebLogo(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

// The base defaults are set first, so that the logo's own values below win wherever both set the
// same member.
void CWebLogo::CommonConstruct()
{
    CBriselObject::CommonConstruct();
    m_bBold = m_bItalic = m_bUnderline = false;
    m_strText = _("Welcome to my web site!");
    m_nSpareNumber = 0;
    m_bSpareFlag = false;
    m_colLogoText = wxColour(100, 100, 100);
    m_strLogoImage.clear();
    m_strImageFileName.clear();
    m_nTextAlignH = 1;
    m_nTextAlignV = 1;
    m_nTextOffsetH = m_nTextOffsetV = 0;
    // Preset 0 stands for a free size: GetPresetSize gives a zero width for it, and MoveTo then
    // leaves the size alone.
    m_nSizePreset = 0;
    m_nBackgroundMode = 1;
    m_nImageStyle = 0;
    m_nLogoPatternStyle = 0;
    m_colLogoBorder = wxColour(192, 192, 192);
    m_nBorderOffset = 0;
    m_nLogoBorderWidth = 1;
    m_nLogoBorderStyle = 0;
    m_nLogoShadowBlur = 4;
    m_bShadowEnabled = false;
    m_nLogoShadowOffsetX = m_nLogoShadowOffsetY = 0;
    m_bReflectionEnabled = false;
    m_nReflectionAmount = 50;
    m_nReflectionOffset = 0;
    m_strLink.clear();
    m_strLinkTarget.clear();
    m_strLinkTitle.clear();
    m_nOutputFormat = 0;

    m_colFill = wxColour(244, 244, 244);
    m_colFill2 = wxColour(192, 192, 192);
    m_nGradientStyle = 8;
    m_strFontFamily = "Arial";
    m_nFontSize = 24;
    m_nShadowOpacity = 100;
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideMarginRows = false;
    m_bResponsive = false;
    m_bRotatable = false;
    // Nothing has been rendered yet, so the first paint has to do it.
    m_bRenderDirty = true;
}

// ---- Geometry ----------------------------------------------------------------------------

wxSize CWebLogo::GetPresetSize(int preset)
{
    switch (preset)
    {
    case 1: return wxSize(468, 60);
    case 2: return wxSize(234, 60);
    case 3: return wxSize(392, 72);
    default: return wxSize(0, 0); // none, and an unknown preset of a damaged record
    }
}

// A preset fixes the size but not the position: with preset 2, a target of 300 by 100 at 10,20
// becomes 234 by 60 at 10,20.
void CWebLogo::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect target = rect;
    const wxSize preset = GetPresetSize(m_nSizePreset);
    if (preset.x > 0)
        target.SetSize(preset);
    // Compared while m_rect still holds the old size, hence before the base class moves the
    // object. A move without a change of size does not mark the assets as modified.
    if (target.width != m_rect.width || target.height != m_rect.height)
        m_bAssetsModified = true;
    CBriselObject::MoveTo(target, view);
}

// ---- Copying and record ----------------------------------------------------------------------

CBriselObject* CWebLogo::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The constructor gives the copy its defaults, and the lines below overwrite them one by one.
    // A member added to the class needs a line here unless CloneBaseMembers copies it; otherwise
    // the copy silently keeps the default.
    CWebLogo* clone = new CWebLogo(m_rect);
    CloneBaseMembers(clone);
    clone->m_strText = m_strText;
    clone->m_bSpareFlag = m_bSpareFlag;
    clone->m_nSpareNumber = m_nSpareNumber;
    clone->m_colLogoText = m_colLogoText;
    clone->m_strLogoImage = m_strLogoImage;
    clone->m_nTextAlignH = m_nTextAlignH;
    clone->m_nTextAlignV = m_nTextAlignV;
    clone->m_nTextOffsetH = m_nTextOffsetH;
    clone->m_nTextOffsetV = m_nTextOffsetV;
    clone->m_nSizePreset = m_nSizePreset;
    clone->m_nBackgroundMode = m_nBackgroundMode;
    clone->m_nImageStyle = m_nImageStyle;
    clone->m_nGradientStyle = m_nGradientStyle;
    clone->m_colFill2 = m_colFill2;
    clone->m_nLogoPatternStyle = m_nLogoPatternStyle;
    clone->m_colLogoBorder = m_colLogoBorder;
    clone->m_nBorderOffset = m_nBorderOffset;
    clone->m_nLogoBorderWidth = m_nLogoBorderWidth;
    clone->m_nLogoBorderStyle = m_nLogoBorderStyle;
    clone->m_bShadowEnabled = m_bShadowEnabled;
    clone->m_nLogoShadowOffsetX = m_nLogoShadowOffsetX;
    clone->m_nLogoShadowOffsetY = m_nLogoShadowOffsetY;
    clone->m_nShadowOpacity = m_nShadowOpacity;
    clone->m_colShadow = m_colShadow;
    clone->m_nLogoShadowBlur = m_nLogoShadowBlur;
    clone->m_bReflectionEnabled = m_bReflectionEnabled;
    clone->m_nReflectionAmount = m_nReflectionAmount;
    clone->m_nReflectionOffset = m_nReflectionOffset;
    clone->m_strLink = m_strLink;
    clone->m_strLinkTarget = m_strLinkTarget;
    clone->m_strLinkTitle = m_strLinkTitle;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    clone->m_nFontSize = m_nFontSize;
    clone->m_nOutputFormat = m_nOutputFormat;
    clone->m_arrEvents = m_arrEvents;
    // If either argument is null, the copy is returned without being added to a document.
    if (doc && item)
        doc->Add(item, clone);
    clone->ResetUniqueName();
    CopyIdentityTo(clone);
    return clone;
}

// The order of the items is the file format, for writing and reading alike. Moving, removing or
// inserting one would shift every later value when an existing project is read; a new field needs
// a version test like the one at the end.
bool CWebLogo::Serialize(wxSerialize& ar)
{
    CBriselObject::Serialize(ar);
    Item(ar, m_strText);
    Item(ar, m_bSpareFlag);
    Item(ar, m_nSpareNumber);
    Item(ar, m_strFontFamily);
    Item(ar, m_nFontSize);
    Item(ar, m_bBold);
    Item(ar, m_bItalic);
    Item(ar, m_bUnderline);
    SerializeColor(ar, m_colLogoText);
    Item(ar, m_nTextAlignH);
    Item(ar, m_nTextAlignV);
    Item(ar, m_nTextOffsetH);
    Item(ar, m_nTextOffsetV);
    Item(ar, m_nSizePreset);
    CBriselDoc::SerializeProjectFileName(ar, m_strLogoImage);
    Item(ar, m_strImageFileName);
    Item(ar, m_nBackgroundMode);
    Item(ar, m_nImageStyle);
    Item(ar, m_nGradientStyle);
    SerializeColor(ar, m_colFill2);
    SerializeColor(ar, m_colLogoBorder);
    Item(ar, m_nBorderOffset);
    Item(ar, m_nLogoBorderWidth);
    Item(ar, m_nLogoBorderStyle);
    Item(ar, m_bShadowEnabled);
    Item(ar, m_nLogoShadowOffsetX);
    Item(ar, m_nLogoShadowOffsetY);
    Item(ar, m_nShadowOpacity);
    SerializeColor(ar, m_colShadow);
    Item(ar, m_nLogoShadowBlur);
    Item(ar, m_bReflectionEnabled);
    Item(ar, m_nReflectionAmount);
    Item(ar, m_nReflectionOffset);
    Item(ar, m_strGradientName);
    Item(ar, m_nLogoPatternStyle);
    Item(ar, m_strLink);
    Item(ar, m_strLinkTarget);
    Item(ar, m_strLinkTitle);
    // A record of version 187 holds no such value, so nothing is read and the member keeps the 0
    // from CommonConstruct; from 188 on it is read.
    if (CBriselDoc::GetFileVersion(ar) >= kVersionOutputFormat)
        Item(ar, m_nOutputFormat);
    // Pictures rendered before loading do not fit the values just read.
    if (!ar.IsStoring())
        m_bRenderDirty = true;
    // The state of the archive is reported once, after all items, so a failure half way still runs
    // through the rest.
    return ar.IsOk();
}

// Brings numbers from a damaged record back into the ranges listed: a reflection amount of 150
// becomes 100. The size preset is not in the list, because GetPresetSize already treats an unknown
// one as none.
void CWebLogo::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    storedgeometry::ClampEach({{m_nLogoBorderStyle, 0, 4},
                               {m_nLogoBorderWidth, 0, 25},
                               {m_nBackgroundMode, 0, 4},
                               {m_nReflectionAmount, 0, 100},
                               {m_nReflectionOffset, -99, 99},
                               {m_nBorderOffset, 0, 99},
                               {m_nLogoShadowBlur, 0, 100},
                               {m_nLogoShadowOffsetX, -50, 50},
                               {m_nLogoShadowOffsetY, -50, 50},
                               {m_nShadowOpacity, 0, 255},
                               {m_nImageStyle, 0, 1},
                               {m_nTextAlignH, 0, 2},
                               {m_nTextAlignV, 0, 2},
                               {m_nTextOffsetH, 0, 999},
                               {m_nTextOffsetV, 0, 999},
                               {m_nOutputFormat, 0, 1}});
}

void CWebLogo::SerializeFileContents(wxSerialize& ar)
{
    // An object not yet attached to a document takes it from the archive's user data. The cast is
    // unchecked, so whoever sets up the archive must store a CBriselDoc pointer there. With no
    // document at all, nothing is read or written.
    if (!m_pDoc)
        m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (!m_pDoc)
        return;
    if (ar.IsStoring())
    {
        m_pDoc->StoreFile(ar, m_strLogoImage);
        return;
    }
    // The name LoadFile returns replaces the stored one, and the background decoded from the
    // former file is dropped with it.
    m_strLogoImage = m_pDoc->LoadFile(ar);
    m_imgBackground.Destroy();
}

// Drops the pictures held for painting and leaves the settings they are made from, so nothing of
// the project is lost.
void CWebLogo::FreeMemory()
{
    m_imgBackground.Destroy();
    // The shadow and the reflection are rendered again by the next paint.
    m_imgShadow = wxImage();
    m_bmpShadow = wxBitmap();
    m_gbShadow = wxGraphicsBitmap();
    m_imgReflection = wxImage();
    m_bmpReflection = wxBitmap();
    m_gbReflection = wxGraphicsBitmap();
    // Without this flag the next paint would take the emptied pictures for current ones.
    m_bRenderDirty = true;
    CBriselObject::FreeMemory();
}

// ---- Assets and links ---------------------------------------------------------------------------

int CWebLogo::GetAssetCount()
{
    // The logo picture comes first and the linked file after it. With both, index 0 is the picture
    // and 1 the link; with a link alone, the link is index 0. The two methods below follow the
    // same order and have to change together with this one.
    return (m_strLogoImage.empty() ? 0 : 1) + (m_strLink.Contains(wxS("file://")) ? 1 : 0);
}

wxString CWebLogo::GetAssetFileName(int index)
{
    if (index == 0 && !m_strLogoImage.empty())
        return m_strLogoImage;
    return GetLinkedFile(m_strLink);
}

void CWebLogo::SetAssetFileName(int index, wxString& file)
{
    if (index == 0 && !m_strLogoImage.empty())
        m_strLogoImage = file;
    else
        UpdateLinkedFile(m_strLink, file);
    // The new file must be published, and the pictures made from the old one must not be painted
    // again.
    m_bAssetsModified = true;
    FreeMemory();
}

// The logo holds a single link, so the index plays no part here or in SetURL.
wxString CWebLogo::GetURL(int /*index*/)
{
    return m_strLink;
}

void CWebLogo::SetURL(int /*index*/, wxString& url)
{
    m_strLink = url;
}

void CWebLogo::GetContextEntries(std::vector<CContextEntry>& entries, bool /*editing*/)
{
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    // The label is only marked for translation here; the text itself stays untranslated in the
    // entry.
    entries.push_back({CContextEntry::Command, ID_INSERT_LINK, wxTRANSLATE("Link..."), true});
}
