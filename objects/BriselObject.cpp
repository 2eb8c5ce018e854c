// The object model: construction and defaults, the common archive record,
// copying, removal and destruction.
#include "objects/BriselObject.h"

#include "commands/CommandIds.h"
#include "core/LinkHelpers.h"
#include "core/SharedColour.h"
#include "core/StoredGeometry.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/BoxShadowPicture.h"
#include "objects/ContextEntry.h"
#include "objects/KindRegistry.h"
#include "objects/ObjectReadingScope.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/mstream.h>

#include <climits>

wxIMPLEMENT_DYNAMIC_CLASS(CBriselObject, wxObject);

thread_local bool CObjectReadingScope::s_bActive = false;

namespace
{
// The toolkit's white and black, shared as copies (a colour is copied by
// reference) without asking the toolkit's stock for them each time: every
// object starts with several of them, and a project opens thousands.
const wxColour& StockWhite()
{
    static thread_local const wxColour white(*wxWHITE);
    return white;
}

const wxColour& StockBlack()
{
    static thread_local const wxColour black(*wxBLACK);
    return black;
}
} // namespace

// The colours start as copies of their defaults (a copy takes a reference in
// place), so that CommonConstruct finds them set already.
CBriselObject::CBriselObject()
    : m_rect(0, 0, 0, 0), m_colFill(StockWhite()), m_colFill2(StockWhite()), m_colShadow(StockBlack()),
      m_colImageShadow(StockBlack())
{
    CommonConstruct();
}

CBriselObject::CBriselObject(const wxRect& rect)
    : m_rect(rect), m_colFill(StockWhite()), m_colFill2(StockWhite()), m_colShadow(StockBlack()),
      m_colImageShadow(StockBlack())
{
    CommonConstruct();
}

CBriselObject::~CBriselObject()
{
    FreeMemory();
}

void CBriselObject::CommonConstruct()
{
    m_nObjectID = -1;
    m_nContainerID = -1;
    m_nGroupID = -1;
    m_strID.clear();
    m_nAngle = 0;
    m_nHorizontalAlign = -1;
    m_nVerticalAlign = -1;
    m_nReserved = -1;
    m_bLocked = false;
    m_bVisible = true;

    SetSharedColour(m_colFill, StockWhite());
    SetSharedColour(m_colFill2, StockWhite());
    m_bTransparent = true;
    m_nFillType = FillSolid;
    m_strBackgroundImage.clear();
    m_nImageRepeat = 0;
    m_nImageHorizontalPos = 0;
    m_nImageVerticalPos = 0;
    m_strBackgroundSize.clear();
    m_bColorBehindImage = false;
    // Copied from one string: objects are made by the thousand when a
    // project opens, and a copy needs neither a length count nor a
    // conversion.
    // An object made for reading gets the name from its record instead.
    static const wxString defaultGradientName(wxS("Aqua"));
    if (!CObjectReadingScope::IsActive())
        m_strGradientName = defaultGradientName;
    m_nGradientStyle = 0;
    m_nGradientOption = 0;
    m_nPatternStyle = 0;
    m_nOpacity = 100;

    m_nBorderStyle = 0;
    m_nBorderWidth = 0;
    m_nBorderRadius = 0;
    SetSharedColour(m_colBorder, wxNullColour);
    m_nShadowBlur = 0;
    m_nShadowOffsetX = 0;
    m_nShadowOffsetY = 0;
    SetSharedColour(m_colShadow, StockBlack());
    m_nShadowOpacity = 50;
    SetSharedColour(m_colImageShadow, StockBlack());
    m_nImageShadowOffsetX = 0;
    m_nImageShadowOffsetY = 0;
    m_nPaddingLeft = m_nPaddingTop = m_nPaddingRight = m_nPaddingBottom = 0;
    m_nMarginLeft = m_nMarginTop = m_nMarginRight = m_nMarginBottom = 0;
    m_strFontFamily.clear();
    m_nFontSize = 0;
    SetSharedColour(m_colText, wxNullColour);

    m_strBeforeTag.clear();
    m_strInsideTag.clear();
    m_strAfterTag.clear();
    m_strCustomStyle.clear();
    m_strStyle.clear();
    m_strTabIndex.clear();
    m_bResponsive = true;
    m_bIncludeVisibility = true;
    m_bSkipOwnFiles = false;
    m_bAssetsModified = false;
    m_bFilesModified = false;

    m_bEditing = false;
    m_bRenderDirty = true;
    m_bHidePositionRows = false;
    m_bHideOpacityRow = false;
    m_bHideMarginRows = true;
    m_bRotatable = false;
    m_bRestrictedHTML = false;
    m_bIgnoreShadowOffsets = false;
    m_bResizing = false;
}

void CBriselObject::DestroyBoxShadow()
{
    delete m_pBoxShadowBitmap;
    m_pBoxShadowBitmap = nullptr;
    delete m_pBoxShadowPicture;
    m_pBoxShadowPicture = nullptr;
}

wxString CBriselObject::GetName()
{
    return wxS("Unknown");
}

int CBriselObject::GetImageIndex()
{
    return 0;
}

void CBriselObject::SetAngle(int angle)
{
    m_nAngle = angle;
    m_bRenderDirty = true;
}

int CBriselObject::GetHorizontalAlign()
{
    return m_nHorizontalAlign;
}

int CBriselObject::GetVerticalAlign()
{
    return m_nVerticalAlign;
}

void CBriselObject::SetHorizontalAlign(int align)
{
    m_nHorizontalAlign = align;
}

void CBriselObject::SetVerticalAlign(int align)
{
    m_nVerticalAlign = align;
}

int CBriselObject::GetOpacity()
{
    return m_nOpacity;
}

void CBriselObject::SetResizing(bool resizing)
{
    m_bResizing = resizing;
}

bool CBriselObject::ConvertToForm()
{
    return false;
}

void CBriselObject::UpgradeToBRS3()
{
}

bool CBriselObject::HasEvents()
{
    return false;
}

bool CBriselObject::HasAnimations()
{
    return true;
}

void CBriselObject::SetDefaultFont(wxString& family, int size, wxColour colour)
{
    m_strFontFamily = family;
    m_nFontSize = size;
    m_colText = colour;
}

int CBriselObject::GetMarginLeft()
{
    return m_nMarginLeft;
}

int CBriselObject::GetMarginTop()
{
    return m_nMarginTop;
}

int CBriselObject::GetMarginRight()
{
    return m_nMarginRight;
}

int CBriselObject::GetMarginBottom()
{
    return m_nMarginBottom;
}

void CBriselObject::SetFillColor(wxColour& /*colour*/)
{
}

wxColour CBriselObject::GetFillColor()
{
    if (m_nFillType == FillTransparent)
        return GetDocumentBackgroundColor();
    return m_colFill;
}

void CBriselObject::OnOpen(CBriselView* /*view*/)
{
    OnEditProperties();
}

bool CBriselObject::FinishInsertion(CKindInsertion& /*insertion*/)
{
    return true;
}

void CBriselObject::GetContextEntries(std::vector<CContextEntry>& entries, bool /*editing*/)
{
    const CKindDescriptor* kind = CKindRegistry::FindForObject(*this);
    if (kind && kind->convertsToForm)
    {
        entries.push_back({CContextEntry::Separator, 0, nullptr, false});
        entries.push_back({CContextEntry::Command, ID_CONVERT_TO_FORM, wxTRANSLATE("Convert to Form"), false});
    }
}

void CBriselObject::GetReportedProblems(std::vector<std::pair<wxString, wxString>>& problems, bool phpPage)
{
    const CKindDescriptor* kind = CKindRegistry::FindForObject(*this);
    if (kind && kind->needsPhpPage && !phpPage)
        problems.emplace_back(_("Invalid page extension"), _("The page contains a form which requires PHP."));
}

void CBriselObject::OnEditProperties()
{
}

namespace
{
// A new object of the object's class that has read the object's record
// back, not on any page; null when the class cannot be made or the record
// not read.
CBriselObject* CloneThroughRecord(CBriselObject& object)
{
    const wxClassInfo* info = object.GetClassInfo();
    // Checked before the cast: wxDynamicCast casts before it checks.
    wxObject* created = info && info->IsDynamic() ? info->CreateObject() : nullptr;
    if (!created || !created->IsKindOf(wxCLASSINFO(CBriselObject)))
    {
        delete created;
        return nullptr;
    }
    CBriselObject* clone = static_cast<CBriselObject*>(created);
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out, 1, wxEmptyString);
        ar.SetUserData(object.m_pDoc);
        const bool stored = object.Serialize(ar) && ar.IsOk();
        ar.Flush();
        if (!stored)
        {
            delete clone;
            return nullptr;
        }
    }
    const wxStreamBuffer* buffer = out.GetOutputStreamBuffer();
    wxMemoryInputStream in(buffer->GetBufferStart(), static_cast<size_t>(out.GetLength()));
    wxSerialize ar(in, 0, wxEmptyString);
    // File names are read back against the project they were written for.
    ar.SetUserData(object.m_pDoc);
    clone->m_pDoc = object.m_pDoc;
    clone->m_pPageItem = object.m_pPageItem;
    if (!clone->ReadRecord(ar))
    {
        delete clone;
        return nullptr;
    }
    // Not yet on a page: the caller's document adopts it.
    clone->m_pDoc = nullptr;
    clone->m_pPageItem = nullptr;
    return clone;
}
} // namespace

CBriselObject* CBriselObject::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The copy is made from this object's record, as a project stores it and
    // opening it reads it back: an object of the same class reading what
    // this one writes. A kind without a copy of its own is so copied whole,
    // whatever fields it keeps.
    // The plain object keeps its own copy: its members through
    // CloneBaseMembers.
    CBriselObject* clone = GetClassInfo() == wxCLASSINFO(CBriselObject) ? nullptr : CloneThroughRecord(*this);
    if (!clone)
    {
        clone = new CBriselObject(m_rect);
        CloneBaseMembers(clone);
    }
    if (doc && item)
        doc->Add(item, clone);
    // The copy answers to this object's id, container and name, whatever
    // the document gave it.
    clone->m_nObjectID = m_nObjectID;
    clone->m_nContainerID = m_nContainerID;
    clone->m_strID = m_strID;
    return clone;
}

void CBriselObject::Remove(CBriselPageItem* item)
{
    if (m_nContainerID != -1 && m_pDoc)
    {
        CBriselObject* container = m_pDoc->GetObjectFromID(item, m_nContainerID);
        if (container)
            container->RemoveObject(m_nObjectID);
    }
    delete this;
}

void CBriselObject::CopyIdentityTo(CBriselObject* target) const
{
    target->m_nObjectID = m_nObjectID;
    target->m_nContainerID = m_nContainerID;
    target->m_strID = m_strID;
    target->m_bVisible = m_bVisible;
    target->m_nGroupID = m_nGroupID;
    target->m_bLocked = m_bLocked;
}

void CBriselObject::CloneBaseMembers(CBriselObject* target)
{
    if (!target || target == this)
        return;
    target->m_nHorizontalAlign = m_nHorizontalAlign;
    target->m_nVerticalAlign = m_nVerticalAlign;
    target->m_strBeforeTag = m_strBeforeTag;
    target->m_strInsideTag = m_strInsideTag;
    target->m_strAfterTag = m_strAfterTag;
    target->m_nOpacity = m_nOpacity;
    target->m_colFill = m_colFill;
    // Without the flag a pasted object would lose its background colour.
    target->m_bTransparent = m_bTransparent;
    target->m_strBackgroundImage = m_strBackgroundImage;
    target->m_strBackgroundSize = m_strBackgroundSize;
    target->m_nFillType = m_nFillType;
    target->m_nImageRepeat = m_nImageRepeat;
    target->m_nImageHorizontalPos = m_nImageHorizontalPos;
    target->m_nImageVerticalPos = m_nImageVerticalPos;
    target->m_colFill2 = m_colFill2;
    target->m_nGradientOption = m_nGradientOption;
    target->m_nGradientStyle = m_nGradientStyle;
    target->m_strGradientName = m_strGradientName;
    target->m_bColorBehindImage = m_bColorBehindImage;
    target->m_bVisible = m_bVisible;
    target->m_strStyle = m_strStyle;
    target->m_strTabIndex = m_strTabIndex;
    target->m_colText = m_colText;
    target->m_colBorder = m_colBorder;
    target->m_nBorderWidth = m_nBorderWidth;
    target->m_nBorderStyle = m_nBorderStyle;
    target->m_nBorderRadius = m_nBorderRadius;
    target->m_strCustomStyle = m_strCustomStyle;
    target->m_nShadowBlur = m_nShadowBlur;
    target->m_nShadowOffsetX = m_nShadowOffsetX;
    target->m_nShadowOffsetY = m_nShadowOffsetY;
    target->m_colShadow = m_colShadow;
    target->m_nPaddingLeft = m_nPaddingLeft;
    target->m_nPaddingTop = m_nPaddingTop;
    target->m_nPaddingRight = m_nPaddingRight;
    target->m_nPaddingBottom = m_nPaddingBottom;
    target->m_nMarginLeft = m_nMarginLeft;
    target->m_nMarginTop = m_nMarginTop;
    target->m_nMarginRight = m_nMarginRight;
    target->m_nMarginBottom = m_nMarginBottom;
    target->m_bIncludeVisibility = m_bIncludeVisibility;
    // Copy and paste keep the rotation of what was copied.
    target->m_nAngle = m_nAngle;

    target->m_arrEvents.DoEmpty();
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
        target->m_arrEvents.Add(m_arrEvents[i]);
    target->m_arrAnimations = m_arrAnimations;
    target->m_arrTransitions = m_arrTransitions;
    target->m_bRenderDirty = true;
}

void CBriselObject::DrawWarningIcon(wxDC* /*dc*/)
{
}

bool CBriselObject::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        // Writers always write the newest layout.
        ar << m_nObjectID << m_nContainerID << m_nGroupID;
        ar << m_rect.x << m_rect.y << m_rect.width << m_rect.height;
        SerializeColor(ar, m_colFill);
        ar << m_bTransparent << m_nHorizontalAlign << m_nVerticalAlign;
        ar << m_strAfterTag << m_strInsideTag << m_strBeforeTag;
        ar << m_bLocked << m_strID << m_bVisible << m_nAngle;
        m_arrEvents.SerializeRecords(ar, CEventEx::MinStoredBytes);
        ar << m_bAssetsModified << m_bFilesModified;
        ar << m_strStyle << m_nBorderStyle << m_nReserved << m_strTabIndex;
        ar << m_nFillType << m_nImageRepeat << m_nImageHorizontalPos << m_nImageVerticalPos;
        ar << m_bSkipOwnFiles;
        // Version 120
        ar << m_strCustomStyle << m_nOpacity << m_nBorderRadius;
        ar << m_nShadowBlur << m_nShadowOffsetX << m_nShadowOffsetY;
        SerializeColor(ar, m_colShadow);
        SerializeColor(ar, m_colFill2);
        ar << m_strGradientName << m_nGradientStyle << m_bColorBehindImage;
        // Version 188
        ar << m_nPaddingLeft << m_nPaddingTop << m_nPaddingRight << m_nPaddingBottom;
        // Version 290
        ar << m_nMarginLeft << m_nMarginTop << m_nMarginRight << m_nMarginBottom;
        ar << m_bIncludeVisibility;
        m_arrTransitions.SerializeRecords(ar, CTransition::MinStoredBytes);
        m_arrAnimations.SerializeRecords(ar, CAnimation::MinStoredBytes);
        ar << m_strBackgroundSize;
        return ar.IsOk();
    }

    m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    const int version = CBriselDoc::GetFileVersion(ar);

    // The runs of numbers, flags and texts that are mostly empty between
    // the other texts are read in one go each.
    ar.ReadRun(m_nObjectID, m_nContainerID, m_nGroupID, m_rect.x, m_rect.y, m_rect.width, m_rect.height);
    SerializeColor(ar, m_colFill);
    ar.ReadRun(m_bTransparent, m_nHorizontalAlign, m_nVerticalAlign, m_strAfterTag, m_strInsideTag, m_strBeforeTag,
               m_bLocked);
    ar >> m_strID;
    ar.ReadRun(m_bVisible, m_nAngle);
    // The list stops at its first damaged record; a count the stream cannot
    // hold creates nothing.
    m_arrEvents.SerializeRecords(ar, CEventEx::MinStoredBytes);
    ar.ReadRun(m_bAssetsModified, m_bFilesModified, m_strStyle, m_nBorderStyle, m_nReserved, m_strTabIndex,
               m_nFillType, m_nImageRepeat, m_nImageHorizontalPos, m_nImageVerticalPos, m_bSkipOwnFiles);

    if (version >= 120)
    {
        ar.ReadRun(m_strCustomStyle, m_nOpacity, m_nBorderRadius, m_nShadowBlur, m_nShadowOffsetX, m_nShadowOffsetY);
        SerializeColor(ar, m_colShadow);
        SerializeColor(ar, m_colFill2);
        ar >> m_strGradientName;
        if (version >= 188)
            ar.ReadRun(m_nGradientStyle, m_bColorBehindImage, m_nPaddingLeft, m_nPaddingTop, m_nPaddingRight,
                       m_nPaddingBottom);
        else
            ar.ReadRun(m_nGradientStyle, m_bColorBehindImage);
    }
    else if (version >= 188)
        ar.ReadRun(m_nPaddingLeft, m_nPaddingTop, m_nPaddingRight, m_nPaddingBottom);
    if (version >= 290)
    {
        ar.ReadRun(m_nMarginLeft, m_nMarginTop, m_nMarginRight, m_nMarginBottom, m_bIncludeVisibility);
        m_arrTransitions.SerializeRecords(ar, CTransition::MinStoredBytes);
        m_arrAnimations.SerializeRecords(ar, CAnimation::MinStoredBytes);
        ar >> m_strBackgroundSize;
    }
    else if (m_pDoc)
    {
        // Older projects had no per-object choice: the site's default applies.
        m_bIncludeVisibility = m_pDoc->m_bIncludeVisibility;
    }
    ClampStoredGeometry();
    m_bRenderDirty = true;
    return ar.IsOk();
}

namespace
{
// Each number of a record with a number out of range brought into its range;
// apart, so that the look at a valid record's numbers stays a few steps.
__attribute__((noinline)) void ClampEachStoredNumber(CBriselObject& object)
{
    using namespace storedgeometry;
    ClampRect(object.m_rect);
    ClampAngle(object.m_nAngle);
    // Each number named, not walked through a list of pointers: every
    // object a project opens comes here.
    ClampSpacing(object.m_nPaddingLeft);
    ClampSpacing(object.m_nPaddingTop);
    ClampSpacing(object.m_nPaddingRight);
    ClampSpacing(object.m_nPaddingBottom);
    ClampSpacing(object.m_nBorderRadius);
    ClampSpacing(object.m_nShadowBlur);
    ClampOffset(object.m_nMarginLeft);
    ClampOffset(object.m_nMarginTop);
    ClampOffset(object.m_nMarginRight);
    ClampOffset(object.m_nMarginBottom);
    ClampOffset(object.m_nShadowOffsetX);
    ClampOffset(object.m_nShadowOffsetY);
}
} // namespace

void CBriselObject::ClampStoredGeometry()
{
    using namespace storedgeometry;
    // The numbers of a valid record are all in range: told in one look at
    // them all, without a clamp and a store each.
    if (__builtin_expect(!AllSpacings(m_rect.width, m_rect.height, m_nPaddingLeft, m_nPaddingTop, m_nPaddingRight,
                                      m_nPaddingBottom, m_nBorderRadius, m_nShadowBlur) ||
                             !AllOffsets(m_rect.x, m_rect.y, m_nMarginLeft, m_nMarginTop, m_nMarginRight,
                                         m_nMarginBottom, m_nShadowOffsetX, m_nShadowOffsetY) ||
                             !InAngle(m_nAngle),
                         0))
        ClampEachStoredNumber(*this);
}

bool CBriselObject::ReadRecord(wxSerialize& ar)
{
    if (!Serialize(ar) || !ar.IsOk())
        return false;
    ClampStoredNumbers();
    return true;
}

void CBriselObject::ClampStoredID(int& id)
{
    storedgeometry::Clamp(id, -1, INT_MAX - CBriselDoc::MasterObjectIDBase);
}

void CBriselObject::ClampStoredNumbers()
{
    using namespace storedgeometry;
    ClampStoredID(m_nObjectID);
    ClampStoredID(m_nContainerID);
    // The border's width as core/StoredGeometry.h tells (the kinds whose
    // row stops sooner bring it into their own range); the margins, the box
    // shadow and the opacity as the shared rows accept them.
    ClampEach({{m_nBorderWidth, 0, kMaxSpacing},
               {m_nMarginLeft, 0, 99},
               {m_nMarginTop, 0, 99},
               {m_nMarginRight, 0, 99},
               {m_nMarginBottom, 0, 99},
               {m_nShadowBlur, 0, 99},
               {m_nShadowOffsetX, -99, 99},
               {m_nShadowOffsetY, -99, 99},
               {m_nOpacity, 0, 100}});
}

void CBriselObject::SerializeFileContents(wxSerialize& /*ar*/)
{
}

wxRect CBriselObject::GetPosition()
{
    return m_rect;
}

wxRect CBriselObject::GetRealRect()
{
    return GetPosition();
}

void CBriselObject::LoadBreakpointData(int /*maxWidth*/, int /*orientation*/)
{
}

bool CBriselObject::IsResponsive()
{
    return m_bResponsive;
}

wxArrayString CBriselObject::GetMailAddresses() const
{
    return wxArrayString();
}

wxString CBriselObject::GetExampleMailWarning() const
{
    wxArrayString examples;
    for (const wxString& address : GetMailAddresses())
        if (IsExampleMailAddress(address) && examples.Index(address) == wxNOT_FOUND)
            examples.Add(address);
    if (examples.empty())
        return wxString();
    wxString list;
    for (const wxString& address : examples)
        list << (list.empty() ? wxString() : wxString(", ")) << "'" << address << "'";
    return wxString::Format(wxPLURAL("'%s' sends mail to the example address %s, which no one receives: enter the "
                                     "address that is to receive it.",
                                     "'%s' sends mail to the example addresses %s, which no one receives: enter the "
                                     "addresses that are to receive it.",
                                     examples.size()),
                            m_strID, list);
}

const CKindDescriptor& CBriselObject::Kind() const
{
    if (const CKindDescriptor* kind = CKindRegistry::FindForClass(GetClassInfo()))
        return *kind;
    static const CKindDescriptor* const plain = CKindRegistry::FindByClassName(wxS("CBriselObject"));
    return *plain;
}

bool CBriselObject::DrawsTextOnCanvas() const
{
    return Kind().drawsTextOnCanvas;
}

bool CBriselObject::IsEventTarget() const
{
    return Kind().eventTarget;
}

bool CBriselObject::IsAnimationTarget() const
{
    return Kind().animationTarget;
}

bool CBriselObject::ReadsOtherPages() const
{
    return Kind().readsOtherPages;
}

bool CBriselObject::PublishWarningLosesInput() const
{
    return Kind().warningLosesInput;
}
