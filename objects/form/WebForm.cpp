// CWebForm: fields and defaults, the archive record, copying, links, assets
// and the small answers every container gives.
#include "objects/form/WebForm.h"

#include "objects/form/ui/WebFormRows.h"
#include "core/StoredGeometry.h"
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"

#include "core/StringHelpers.h"
#include "core/TemplateArchive.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

#include <wx/intl.h>

#include <algorithm>

// Supplies a form's defaults, its project record, its copy and the small answers the editor asks
// of it. Many overrides first test IsPlainForm(), an exact type test, so container kinds derived
// from this class get the object base's answer instead. The record is written and read in one
// fixed sequence: the base part, the container part with its version-gated tail, then an optional
// list of later settings. Storing and loading are separate branches that must stay in step. A
// setting added to the class has to be considered in the defaults, in both archive branches and in
// Clone, because nothing links these places.
wxIMPLEMENT_DYNAMIC_CLASS(CWebForm, CBriselObject);

namespace
{
// What a new form posts to until the user sets a real address: visibly a
// placeholder, in the reserved example domain.
const wxString kPlaceholderMail = wxS("yourname@example.com");

// A count of a list in the record: negative or beyond what an editor
// builds marks the record as damaged, so the load stops there.
bool AcceptListCount(wxSerialize& ar, int count)
{
    // A failed stream is tested first, because count then holds no value from the file and says
    // nothing about the list's size.
    if (!ar.IsOk())
        return false;
    // Both ends are inclusive: 0 and 100000 pass, -1 and 100001 are refused. An empty list is
    // therefore normal, not damage.
    if (count < 0 || count > CWebForm::MaxStoredListCount)
    {
        ar.ReportRecordTooLarge();
        return false;
    }
    // Every id and every string takes at least two bytes in the stream.
    return ar.CheckCount(count, 2);
}
} // namespace

// PHP evaluates this when the page is served, so the action names whatever file the page has been
// published as, and renaming the page needs no change here.
const wxString CWebForm::ProcessorAction = wxS("<?php echo basename(__FILE__); ?>");

CWebForm::CWebForm()
{
    CommonConstruct();
}

CWebForm::CWebForm(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebForm::~CWebForm() = default;

// Runs in both constructors after the base's own, so these values win over the base's. The fill,
// border and background image members are inherited, which is why they are assigned here rather
// than initialised in the class. A load then overwrites what its record holds; what an older
// record lacks keeps the value set here.
void CWebForm::CommonConstruct()
{
    m_strEncodingType = wxS("text/plain");
    // With the processor off, this action makes GetReportedProblems list the 'mailto:' warning for
    // a new form until the action is changed or the processor is switched on.
    m_strAction = wxS("mailto:") + kPlaceholderMail;
    m_strMailTo = kPlaceholderMail;
    // The translation happens once, when the form is made. From then on the text is the form's own
    // content and no longer follows the program's language.
    m_strMessage = _("Values submitted from web site form:");
    m_strSubject = _("Website form");
    m_strCSVFileName = wxS("./formdata.csv");
    m_strUploadFolder = wxS("upload");
    m_strSMTPPort = wxS("25");
    m_bIncludeIPAddress = true;

    m_nFillType = FillSolid;
    m_colFill = wxColour(244, 244, 244);
    m_colFill2 = m_colFill;
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    // GetBorderStyleIndex adds one, so this 2 reads as 3 in the border's own count.
    m_nBorderStyle = 2; // solid, counted as the form stores it
    m_nBorderWidth = 0;
    m_colBorder = *wxBLACK;
    m_strBackgroundImage.clear();
    m_nImageRepeat = 0;
    m_nImageHorizontalPos = 0;
    m_nImageVerticalPos = 0;
}

// Replaces one character by one underscore, so the length stays the same: "my-form 1" becomes
// "my_form_1". The ranges are plain ASCII, so an accented letter is replaced too. Different names
// can meet in one result ("a-b" and "a b" both give "a_b"), and an empty name stays empty.
wxString CWebForm::MakeSafeFormName(const wxString& name)
{
    wxString safe;
    safe.reserve(name.length());
    for (wxUniChar c : name)
    {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        safe += keep ? c : wxUniChar('_');
    }
    return safe;
}

// ---- Small answers ------------------------------------------------------------

wxString CWebForm::GetName()
{
    if (!IsPlainForm())
        return CBriselObject::GetName();
    return "Form";
}

int CWebForm::GetImageIndex()
{
    if (!IsPlainForm())
        return CBriselObject::GetImageIndex();
    return 7;
}

// The background image is the form's single asset, which is why the file name functions below
// ignore their index.
int CWebForm::GetAssetCount()
{
    if (!IsPlainForm())
        return CBriselObject::GetAssetCount();
    return m_strBackgroundImage.empty() ? 0 : 1;
}

wxString CWebForm::GetAssetFileName(int /*index*/)
{
    if (!IsPlainForm())
        return CBriselObject::GetAssetFileName(0);
    return m_strBackgroundImage;
}

void CWebForm::SetAssetFileName(int /*index*/, wxString& file)
{
    if (!IsPlainForm())
        return CBriselObject::SetAssetFileName(0, file);
    m_strBackgroundImage = file;
    m_bAssetsModified = true;
    // The decoded picture belongs to the previous file, so it is dropped together with the name
    // change. Without this the old image would stay in memory under the new name.
    FreeMemory();
}

int CWebForm::GetURLCount()
{
    if (!IsPlainForm())
        return CBriselObject::GetURLCount();
    return 2;
}

// Index 0 is the success page and any other index the error page. SetURL and GetURLRowName use the
// same order, and the three must agree, or a link would be shown under one row and written to the
// other. GetURLRowName alone tells index 2 and above apart, by an empty name.
wxString CWebForm::GetURL(int index)
{
    if (!IsPlainForm())
        return CBriselObject::GetURL(index);
    return index == 0 ? m_strSuccessPage : m_strErrorPage;
}

void CWebForm::SetURL(int index, wxString& url)
{
    if (!IsPlainForm())
        return CBriselObject::SetURL(index, url);
    wxString& target = index == 0 ? m_strSuccessPage : m_strErrorPage;
    // The caller may hand in a reference to the very member being set; there is nothing to assign
    // then.
    if (&target != &url)
        target = url;
}

wxString CWebForm::GetURLRowName(int index)
{
    if (!IsPlainForm())
        return CBriselObject::GetURLRowName(index);
    return index == 0 ? wxString(SuccessPageRow) : index == 1 ? wxString(ErrorPageRow) : wxString();
}

void CWebForm::IncludeResource(wxArrayString& files)
{
    if (!IsPlainForm())
        return CBriselObject::IncludeResource(files);
    // Only a form that uses web storage asks for the script. Adding it if unique keeps one entry
    // when several objects on a page need the same file.
    if (m_bWebStorage)
        AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
}

bool CWebForm::HasEvents()
{
    if (!IsPlainForm())
        return CBriselObject::HasEvents();
    return true;
}

// Does nothing, so a colour passed in leaves m_colFill as it is and the base's version is not
// reached. There is no IsPlainForm test, so container kinds inherit this too unless they override
// it.
void CWebForm::SetFillColor(wxColour& /*colour*/)
{
}

void CWebForm::OnEditProperties()
{
}

void CWebForm::OnLButtonDown(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/)
{
}

bool CWebForm::UseDIV()
{
    if (!IsPlainForm())
        return CBriselObject::UseDIV();
    // The form writes its own positioned wrapper.
    return false;
}

// Empty for a form even when m_colFill is set, so a caller cannot learn the form's fill from here.
// GetBkImage likewise hides m_strBackgroundImage.
wxString CWebForm::GetBkColor()
{
    if (!IsPlainForm())
        return CBriselObject::GetBkColor();
    return wxString();
}

wxString CWebForm::GetBkImage()
{
    if (!IsPlainForm())
        return CBriselObject::GetBkImage();
    return wxString();
}

// Releases only the decoded picture; the file name stays. It applies to derived container kinds as
// well, since the image is a member of this class.
void CWebForm::FreeMemory()
{
    m_BackgroundImage.Destroy();
    CBriselObject::FreeMemory();
}

// ---- Archive ------------------------------------------------------------------

bool CWebForm::Serialize(wxSerialize& ar)
{
    // The three parts follow each other without markers, so their order is the file format. Each
    // failure ends the call at once, because a later part would otherwise be read from the wrong
    // place in the stream.
    if (!IsPlainForm())
        return CBriselObject::Serialize(ar);
    if (!CBriselObject::Serialize(ar))
        return false;
    if (!SerializeContainerRecord(ar))
        return false;
    return SerializeProcessorSettings(ar);
}

void CWebForm::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    using namespace FormRows;
    using storedgeometry::ChoiceRange;
    // The ranges of the rows, from their own table. The form stores its
    // border style one less than the border counts it: -1 is no border.
    storedgeometry::ClampEach({{m_nBorderStyle, -1, ChoiceRange(BoxRows::BorderStyles).high},
                               {m_nBorderWidth, BoxRows::BorderRange},
                               {m_nBorderRadius, BoxRows::BorderRange},
                               {m_nOverflow, 0, 3},
                               {m_nWebStorageType, ChoiceRange(WebStorageTypes)},
                               {m_nMailEngine, ChoiceRange(MailEngines)},
                               {m_nSMTPSecure, ChoiceRange(SMTPSecureConnections)}});
    // Taken by reference, so each id is corrected inside the list itself.
    for (int& id : m_arrChildIDs)
        ClampStoredID(id);
}

namespace
{
// The item type of a list of strings, which never follows a form's record
// in a project (the next object's class name or the page's own text does).
constexpr int kStringListItem = 'a';
// The equals sign is part of the key, so StartsWith leaves exactly the value in its second
// argument.
const wxString kRateLimitKey = wxS("RateLimit=");
} // namespace

bool CWebForm::SerializeProcessorSettings(wxSerialize& ar)
{
    // Settings added after the record's last version, as "name=value"
    // texts, written only when one differs from its default: a form that
    // keeps its defaults is stored as before, and a record without the list
    // reads as the defaults.
    if (ar.IsStoring())
    {
        // A limit of 10 writes nothing at all, while 25 writes a list with the single text
        // "RateLimit=25". Changing DefaultRateLimit would therefore also change the limit of each
        // stored form that has no list.
        if (m_nRateLimit == DefaultRateLimit)
            return ar.IsOk();
        wxArrayString settings;
        settings.Add(kRateLimitKey + wxString::Format(wxS("%d"), m_nRateLimit));
        ar << settings;
        return ar.IsOk();
    }
    // Set before looking for the list, so an object that already held another limit also ends at
    // the default when the record has none.
    m_nRateLimit = DefaultRateLimit;
    // Looks at the next item's type without taking it. When it is not a string list, it belongs to
    // whatever follows the form and must be left in the stream.
    if (ar.PeekItemType() != kStringListItem)
        return ar.IsOk();
    wxArrayString settings;
    ar >> settings;
    // Texts with another key are passed over, and a value that is not a number leaves the default
    // in place. The clamp works on the long before the cast to int: 500000 becomes 100000, and -5
    // becomes 0, which means no limit.
    for (const wxString& setting : settings)
    {
        wxString value;
        long number = 0;
        if (setting.StartsWith(kRateLimitKey, &value) && value.ToLong(&number))
            m_nRateLimit = static_cast<int>(std::clamp<long>(number, 0, MaxRateLimit));
    }
    return ar.IsOk();
}

bool CWebForm::SerializeContainerRecord(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        // Written as an int because the loading branch reads an int; the size's own type may have
        // another width.
        ar << static_cast<int>(m_arrChildIDs.size());
        for (int id : m_arrChildIDs)
            ar << id;
        ar << static_cast<int>(m_arrHiddenFields.size());
        for (const wxString& field : m_arrHiddenFields)
            ar << field;
        // Only the stored text is converted; the member keeps the name as it was entered until the
        // form is loaded again.
        const wxString safeName = MakeSafeFormName(m_strFormName);
        ar << safeName << m_strEncodingType << m_strAction << m_nMethod;
        // The file name goes through a local copy, so the member stays untouched whatever the
        // helper does to its argument. When loading, the member itself is passed, to receive the
        // name.
        wxString background = m_strBackgroundImage;
        CBriselDoc::SerializeProjectFileName(ar, background);
        ar << m_bFormProcessor << m_strMailTo << m_strMessage << m_strSubject << m_strSuccessPage << m_strErrorPage;
        ar << m_nBorderWidth;
        SerializeColor(ar, m_colBorder);
        ar << m_bUploadToFolder << m_bCSV << m_strCSVFileName << m_strUploadFolder << m_nOverflow;
        ar << m_strProcessorCode << m_nImageRepeat << m_nImageHorizontalPos << m_nImageVerticalPos;
        // A template is shared: its forms keep the servers and user names but
        // not the passwords.
        const wxString databasePassword = CTemplateArchive::IsTemplate(ar) ? wxString() : m_strDatabasePassword;
        // A template still gets an empty string in the password's place. Leaving the item out
        // would shift each later value, as the loading branch reads the same sequence for both
        // kinds of file.
        const wxString smtpPassword = CTemplateArchive::IsTemplate(ar) ? wxString() : m_strSMTPPassword;
        ar << m_strDatabaseName << databasePassword << m_strDatabaseServer << m_strDatabaseTable
           << m_strDatabaseUserName;
        ar << m_bMySQL << m_strAcceptCharset << m_strCC << m_strBCC;
        // Version 120
        ar << m_nCSVSeparator << m_bAutoResponder << m_strAutoResponderFrom << m_strAutoResponderMessage
           << m_strAutoResponderSubject;
        ar << m_nWebStorageType << m_bWebStorage << m_strTarget << m_strUploadMaxSize << m_bKeepUploadNames;
        // Version 191
        ar << m_bIncludeIPAddress;
        // Version 290
        ar << m_nMailEngine << m_bSMTPAuthentication << m_strSMTPHost << smtpPassword << m_strSMTPPort;
        ar << m_nSMTPSecure << m_strSMTPUserName << m_bSuccessPageVariables << m_nHTMLAutoResponderMessage;
        ar << m_bAutoResponderListFields << m_nHTMLMessage;
        return ar.IsOk();
    }

    // The storing branch writes each group regardless of version, so the version matters only when
    // reading. The thresholds below must match the version at which a group joined the record.
    const int version = CBriselDoc::GetFileVersion(ar);

    // The list stops at the first damaged item; a count no editor writes
    // stops the load.
    int count = 0;
    ar >> count;
    if (!AcceptListCount(ar, count))
        return false;
    for (int i = 0; i < count && ar.IsOk(); ++i)
    {
        int id = -1;
        ar >> id;
        // Tested again after the read, so the -1 of a failed read never enters the child list.
        if (ar.IsOk())
            m_arrChildIDs.push_back(id);
    }
    m_arrHiddenFields.Clear();
    count = 0;
    ar >> count;
    if (!AcceptListCount(ar, count))
        return false;
    for (int i = 0; i < count && ar.IsOk(); ++i)
    {
        wxString field;
        ar >> field;
        if (ar.IsOk())
            m_arrHiddenFields.Add(field);
    }

    ar >> m_strFormName >> m_strEncodingType >> m_strAction >> m_nMethod;
    // The stored name is converted again on load, so the rule holds even for a record whose name
    // was not converted when written.
    CBriselDoc::SerializeProjectFileName(ar, m_strBackgroundImage);
    // The name ends the validation function's name: a script identifier.
    m_strFormName = MakeSafeFormName(m_strFormName);
    ar >> m_bFormProcessor >> m_strMailTo >> m_strMessage >> m_strSubject >> m_strSuccessPage >> m_strErrorPage;
    ar >> m_nBorderWidth;
    SerializeColor(ar, m_colBorder);
    ar >> m_bUploadToFolder >> m_bCSV >> m_strCSVFileName >> m_strUploadFolder >> m_nOverflow;
    ar >> m_strProcessorCode >> m_nImageRepeat >> m_nImageHorizontalPos >> m_nImageVerticalPos;
    ar >> m_strDatabaseName >> m_strDatabasePassword >> m_strDatabaseServer >> m_strDatabaseTable >>
        m_strDatabaseUserName;
    ar >> m_bMySQL >> m_strAcceptCharset >> m_strCC >> m_strBCC;
    if (version >= 120)
    {
        ar >> m_nCSVSeparator >> m_bAutoResponder >> m_strAutoResponderFrom >> m_strAutoResponderMessage >>
            m_strAutoResponderSubject;
        ar >> m_nWebStorageType >> m_bWebStorage >> m_strTarget >> m_strUploadMaxSize >> m_bKeepUploadNames;
    }
    // A group that the record is too old for is not read, and its members keep their defaults. A
    // version 150 record, for example, fills the CSV and auto-responder settings above, but keeps
    // m_bIncludeIPAddress true and the SMTP port "25".
    if (version >= 191)
        ar >> m_bIncludeIPAddress;
    if (version >= 290)
    {
        ar >> m_nMailEngine >> m_bSMTPAuthentication >> m_strSMTPHost >> m_strSMTPPassword >> m_strSMTPPort;
        ar >> m_nSMTPSecure >> m_strSMTPUserName >> m_bSuccessPageVariables >> m_nHTMLAutoResponderMessage;
        ar >> m_bAutoResponderListFields >> m_nHTMLMessage;
    }
    return ar.IsOk();
}

void CWebForm::SerializeFileContents(wxSerialize& ar)
{
    if (!IsPlainForm())
        return CBriselObject::SerializeFileContents(ar);
    // Without a document there is nothing to fetch the file from or restore it to, so the stream
    // is left alone in both directions.
    if (!m_pDoc)
        return;
    // Storing embeds the image file itself, not just its name. Loading replaces the name from the
    // record with the one LoadFile returns.
    if (ar.IsStoring())
        m_pDoc->StoreFile(ar, m_strBackgroundImage);
    else
        m_strBackgroundImage = m_pDoc->LoadFile(ar);
}

// ---- Copying ------------------------------------------------------------------

CBriselObject* CWebForm::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    if (!IsPlainForm())
        return CBriselObject::Clone(doc, item);
    CWebForm* clone = new CWebForm(m_rect);
    CloneBaseMembers(clone);

    // The ids are copied as numbers, so the clone names the same children as this form; the
    // children themselves are not duplicated here. Passing states such as the drop highlight, the
    // tab-order mode and the generation list are not copied and start at their defaults.
    clone->m_arrChildIDs = m_arrChildIDs;
    clone->m_arrHiddenFields = m_arrHiddenFields;
    clone->m_strFormName = m_strFormName;
    clone->m_strEncodingType = m_strEncodingType;
    clone->m_strAction = m_strAction;
    clone->m_nMethod = m_nMethod;
    clone->m_strBackgroundImage = m_strBackgroundImage;
    clone->m_bFormProcessor = m_bFormProcessor;
    clone->m_strMailTo = m_strMailTo;
    clone->m_strMessage = m_strMessage;
    clone->m_strSubject = m_strSubject;
    clone->m_strSuccessPage = m_strSuccessPage;
    clone->m_strErrorPage = m_strErrorPage;
    clone->m_nBorderWidth = m_nBorderWidth;
    clone->m_colBorder = m_colBorder;
    clone->m_bUploadToFolder = m_bUploadToFolder;
    clone->m_bCSV = m_bCSV;
    clone->m_strCSVFileName = m_strCSVFileName;
    clone->m_strUploadFolder = m_strUploadFolder;
    clone->m_nOverflow = m_nOverflow;
    clone->m_strProcessorCode = m_strProcessorCode;
    clone->m_nImageRepeat = m_nImageRepeat;
    clone->m_nImageHorizontalPos = m_nImageHorizontalPos;
    clone->m_nImageVerticalPos = m_nImageVerticalPos;
    clone->m_strDatabaseName = m_strDatabaseName;
    clone->m_strDatabasePassword = m_strDatabasePassword;
    clone->m_strDatabaseServer = m_strDatabaseServer;
    clone->m_strDatabaseTable = m_strDatabaseTable;
    clone->m_strDatabaseUserName = m_strDatabaseUserName;
    clone->m_bMySQL = m_bMySQL;
    clone->m_strAcceptCharset = m_strAcceptCharset;
    clone->m_strCC = m_strCC;
    clone->m_strBCC = m_strBCC;
    clone->m_nCSVSeparator = m_nCSVSeparator;
    clone->m_bAutoResponder = m_bAutoResponder;
    clone->m_strAutoResponderFrom = m_strAutoResponderFrom;
    clone->m_strAutoResponderMessage = m_strAutoResponderMessage;
    clone->m_strAutoResponderSubject = m_strAutoResponderSubject;
    clone->m_nWebStorageType = m_nWebStorageType;
    clone->m_bWebStorage = m_bWebStorage;
    clone->m_strTarget = m_strTarget;
    clone->m_strUploadMaxSize = m_strUploadMaxSize;
    clone->m_bKeepUploadNames = m_bKeepUploadNames;
    clone->m_bIncludeIPAddress = m_bIncludeIPAddress;
    clone->m_nMailEngine = m_nMailEngine;
    clone->m_bSMTPAuthentication = m_bSMTPAuthentication;
    clone->m_strSMTPHost = m_strSMTPHost;
    clone->m_strSMTPPassword = m_strSMTPPassword;
    clone->m_strSMTPPort = m_strSMTPPort;
    clone->m_nSMTPSecure = m_nSMTPSecure;
    clone->m_strSMTPUserName = m_strSMTPUserName;
    clone->m_bSuccessPageVariables = m_bSuccessPageVariables;
    clone->m_nHTMLAutoResponderMessage = m_nHTMLAutoResponderMessage;
    clone->m_bAutoResponderListFields = m_bAutoResponderListFields;
    clone->m_nHTMLMessage = m_nHTMLMessage;
    // Copied like the other settings although it is stored outside the container record.
    clone->m_nRateLimit = m_nRateLimit;

    // Both are needed to place the clone in a document. Without them it is in no list, and the
    // returned pointer is the caller's only hold on it. The identity is copied after this step, so
    // the one set there is final.
    if (doc && item)
        doc->Add(item, clone);
    // The copy answers to this form's identity; a caller that needs two
    // distinct objects renames it.
    CopyIdentityTo(clone);
    return clone;
}

void CWebForm::GetContextEntries(std::vector<CContextEntry>& entries, bool /*editing*/)
{
    // The leading separator sets these commands off from the entries already in the list.
    // wxTRANSLATE only marks a text for the catalogues and yields it unchanged, so the translation
    // is left to whoever shows the menu.
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_OBJECT_ARRANGE_OBJECTS, wxTRANSLATE("Arrange Objects..."), false});
    entries.push_back({CContextEntry::Command, ID_SET_TAB_ORDER, wxTRANSLATE("Set Tab Order"), false});
}

void CWebForm::GetReportedProblems(std::vector<std::pair<wxString, wxString>>& problems, bool phpPage)
{
    // The two cases exclude each other, since the processor puts its own action in place of a mail
    // address. A processor form on a page that is not PHP, with both result pages empty, adds
    // three problems; a form without the processor adds at most the 'mailto:' one. The base's
    // problems follow in either case.
    if (m_bFormProcessor)
    {
        if (!phpPage)
            problems.emplace_back(_("Invalid page extension"), _("The page contains a form which requires PHP."));
        if (m_strSuccessPage.empty())
            problems.emplace_back(_("Success page not specified"),
                                  _("The success page property of the form cannot be empty."));
        if (m_strErrorPage.empty())
            problems.emplace_back(_("Error page not specified"),
                                  _("The error page property of the form cannot be empty."));
    }
    else if (m_strAction.Contains("mailto:"))
        problems.emplace_back(_("Form is using 'mailto:'"),
                              _("Using 'mailto:' in forms is unreliable. Please consider using the built-in form "
                                "processor instead."));
    CBriselObject::GetReportedProblems(problems, phpPage);
}
