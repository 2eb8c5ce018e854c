// CWebForm: The form container and the base of every container kind (layers, tab
// panels, carousels ...). A child stays in the page's flat object list and
// names its container through its container id; the container keeps the ids
// of its children, in stacking order (first = bottom).
// Registered under its class name, which the project file stores.
//
// The implementation is split by concern:
//   WebForm.cpp        fields, archive record, copying, links and assets
//   WebFormChildren.cpp the child list, moving, deleting, drop area
//   WebFormDraw.cpp    drawing on the canvas
//   WebFormHtml.cpp    published HTML, CSS, validation and storage scripts
//   WebFormRows.cpp    property inspector rows, applying edits, row visibility
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/image.h>

#include <typeinfo>
#include <vector>

class wxPropertyGrid;

class CWebForm : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebForm);

public:
    // The form drawn out, and the form filled by the form wizard as it is drawn.
    static constexpr int ToolId = 16011;
    static constexpr int WizardToolId = 16059;

    CWebForm();
    explicit CWebForm(const wxRect& rect);
    ~CWebForm() override;

    // Sets the form's defaults on top of the object base's.
    void CommonConstruct();

    // The largest child list and hidden-field list a record may hold; no
    // editor builds more, so a larger count marks a damaged file.
    static constexpr int MaxStoredListCount = 100000;
    // What the processor switch writes into the action: the page posts to itself.
    static const wxString ProcessorAction;

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLRowName(int index) override;
    // The Action, where it names a file of the site by a relative address
    // (a page of the site, a script beside it): it follows the form to
    // another folder; from another project, one naming a page of that
    // project names the page here, or is cleared (the form then posts to
    // its own page). The processor's own action, a "mailto:" and any other
    // address stay.
    bool MapSettings(const CAddressMap& map, wxArrayString& notes) override;
    // The names of the rows of the form's two pages.
    static constexpr char SuccessPageRow[] = "Success Page";
    static constexpr char ErrorPageRow[] = "Error Page";
    bool InDropArea(wxRect& rect) override;
    void IncludeResource(wxArrayString& files) override;
    bool HasEvents() override;
    void SetFillColor(wxColour& colour) override;
    void Draw(wxDC* dc) override;
    // Draws, of a large box, only the part a paint reaches.
    bool DrawsOnlyPaintedPart() const override { return true; }
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;
    void GetReportedProblems(std::vector<std::pair<wxString, wxString>>& problems, bool phpPage) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    void Remove(CBriselPageItem* item) override;
    void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    wxString GetBkColor() override;
    wxString GetBkImage() override;
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    // Why the form's publish step failed: a form processor on a page that is
    // not published as PHP.
    wxString GetPublishWarning() const override;
    wxArrayString GetServerWrittenFolders() const override;
    // The processor mails (and records) the link of each upload.
    wxString GetMailedLinks() const override;
    // A plain form whose action still mails the example address a new form starts with.
    wxArrayString GetMailAddresses() const override;
    // Whether the page the form lies on is published as PHP (true off a page).
    bool IsOnPhpPage() const;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetHeaderHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    bool UsesWebStorage() override { return m_bWebStorage; }
    bool UsesFormProcessor() override { return m_bFormProcessor; }
    const std::vector<int>* GetChildIDs() const override { return &m_arrChildIDs; }
    void ShiftHeldIDs(int by) override;
    bool IsContainer() const override { return true; }
    std::vector<int>* GetChildIDs() override { return &m_arrChildIDs; }
    bool AddChild(int id) override { return AddObject(id); }
    void RemoveChild(int id) override { RemoveObject(id); }
    int GetOverflowMode() const override { return m_nOverflow; }
    void SetDropHighlight(bool on) override { m_bDropHighlight = on; }
    void RestackChild(int id, StackStep step) override;
    bool OrdersItsFields() const override { return true; }
    void BeginTabOrder() override { m_bTabOrderMode = true; }
    void RenumberHeldIds(const std::map<int, int>& ids) override;
    void LendGenerationList(std::vector<CBriselObject*>* objects) override { m_pGenerationList = objects; }
    void FreeMemory() override;
    // The form processor's PHP block (objects/form/FormProcessor*.cpp).
    wxString GetStartofPageHTML() override;

    // ---- Container operations, after those of CBriselObject ----------------
    // The offset of a child inside the container of the given size.
    virtual wxPoint GetObjectOffset(int id, int width, int height);
    // Appends the id; false (list unchanged) for a locked container, the
    // container's own id, an id already present, or an object that holds
    // this container somewhere inside it.
    virtual bool AddObject(int id);
    // Forgets the child with that object id; false when it is not a child.
    bool RemoveObject(int id) override;
    virtual void OnLayoutMovetoFront(int id);
    virtual void OnLayoutMovetoBack(int id);
    virtual void OnLayoutMoveForward(int id);
    virtual void OnLayoutMoveBack(int id);

    // ---- Children --------------------------------------------------------
    bool IsFormObject(int id) const;
    // A child by id: on the page, then among the objects being generated
    // (master copies carry the id plus 25000), then on the master page
    // being merged; null when none.
    CBriselObject* GetObjectFromID(int id);
    // The children's bounding rectangle widened by the border width; false
    // when the child list is empty.
    bool GetBoundingFormRect(wxRect& out);
    void NeedScrollBars() override;
    // The container's position on the page: its own plus those of the
    // containers above it.
    wxPoint GetPageOrigin();

    // ---- Drawing -----------------------------------------------------------
    // Whether the object is a field that takes a tab-order number.
    static bool HasTabIndex(CBriselObject* object);
    // A tab-order badge for text, centred on the rectangle's top-left corner.
    static void DrawTabIndex(wxDC* dc, wxString& text, wxRect& rect);
    // The page position of the container whose children are being drawn,
    // (0, 0) where none is: a container draws its children with their
    // rectangles (and a line's ends) taken off by it, and what a child
    // places by other page coordinates of its own (a polygon's points, a
    // merged object's members) takes it off itself.
    static wxPoint GetDrawOrigin();
    // Sets it for what draws children of its own from another origin (a
    // merged object moves its context's origin instead); returns the one
    // it replaces, to be set again afterwards.
    static wxPoint SetDrawOrigin(const wxPoint& origin);
    // Draws part of the box (in the box's coordinates) through a picture of
    // its size, the fill, children and border as the whole box shows them;
    // false when no picture of that size could be made.
    bool DrawPicturePart(wxDC& dc, const wxRect& part, bool namedStyle);
    // Whether part (in the box's coordinates) shows nothing but the box's
    // solid fill: inside its border and scroll bars, reached by no child.
    bool FillsPartAlone(const wxRect& part);

    // ---- Output ------------------------------------------------------------
    // The form id the processor recognises posts by: the object name as an
    // element id, lower-cased.
    wxString GetFormName();
    // The children's validation pieces, in child order.
    wxString GetChildrenValidation();

    // A file field inside the form (at any depth) with the extensions it
    // accepts, as the page checks them: trimmed, without leading dots, in
    // lower case, each once; an empty list accepts any file. The form's
    // processor checks uploads against the same lists on the server.
    struct SUploadField
    {
        wxString name; // the field's name attribute, as the upload arrives
        wxArrayString extensions;
    };
    std::vector<SUploadField> GetUploadFields();

    // ---- Inspector -----------------------------------------------------------
    // Shows, hides and greys the rows the current settings govern.
    void PropertyGridCleanup(wxPropertyGrid* grid);

    // The container's part of the record, after the object base's: the
    // child list and the container's settings. Container kinds write it
    // after the object base's part and before their own values.
    bool SerializeContainerRecord(wxSerialize& ar);
    // The processor's settings stored after the record (only those away
    // from their defaults).
    bool SerializeProcessorSettings(wxSerialize& ar);

    // ---- Helpers -----------------------------------------------------------
    // Whether this is a form itself rather than a container kind built on
    // it. The container kinds keep the object base's answers for what they
    // publish, store and show until their own kind gives its own.
    bool IsPlainForm() const { return typeid(*this) == typeid(CWebForm); }
    // A form name as a script identifier: every character outside
    // A-Z, a-z, 0-9 and "_" becomes "_".
    static wxString MakeSafeFormName(const wxString& name);
    // The border style as CBorder counts it (the form stores one less).
    int GetBorderStyleIndex() const { return m_nBorderStyle + 1; }

    // ---- Members -------------------------------------------------------------
    std::vector<int> m_arrChildIDs; // object ids of the children
    // The objects of the page being generated, set by the generator while it
    // asks the container for its HTML; null otherwise.
    std::vector<CBriselObject*>* m_pGenerationList = nullptr;

    wxString m_strFormName;
    wxString m_strEncodingType;
    wxString m_strAction;
    int m_nMethod = 0; // 0 post, anything else get
    bool m_bFormProcessor = false;
    wxString m_strMailTo;
    wxString m_strMessage;
    wxString m_strSubject;
    wxString m_strSuccessPage;
    wxString m_strErrorPage;
    wxString m_strAcceptCharset;
    wxString m_strCC;
    wxString m_strBCC;
    bool m_bUploadToFolder = false;
    bool m_bCSV = false;
    wxString m_strCSVFileName;
    wxString m_strUploadFolder;
    bool m_bVerticalOverflow = false;
    bool m_bHorizontalOverflow = false;
    int m_nOverflow = 0; // 0 visible, 1 hidden, 2 scroll, 3 auto
    bool m_bDropHighlight = false;
    bool m_bTabOrderMode = false;
    wxString m_strUploadMaxSize;
    bool m_bKeepUploadNames = false;
    int m_nCSVSeparator = 0;
    bool m_bAutoResponder = false;
    wxString m_strAutoResponderFrom;
    wxString m_strAutoResponderMessage;
    wxString m_strAutoResponderSubject;
    int m_nWebStorageType = 0; // 0 local, 1 session
    bool m_bWebStorage = false;
    wxString m_strTarget;
    wxString m_strProcessorCode;
    wxArrayString m_arrHiddenFields; // "name|value", bars and backslashes escaped
    wxString m_strDatabaseName;
    wxString m_strDatabasePassword;
    wxString m_strDatabaseServer;
    wxString m_strDatabaseTable;
    wxString m_strDatabaseUserName;
    bool m_bMySQL = false;
    bool m_bIncludeIPAddress = true;
    int m_nMailEngine = 0; // 0 PHP mail, 1 mail, 2 qmail, 3 sendmail, 4 SMTP
    bool m_bSMTPAuthentication = false;
    wxString m_strSMTPHost;
    wxString m_strSMTPPassword;
    wxString m_strSMTPPort;
    int m_nSMTPSecure = 0; // 0 ssl, 1 tls, 2 none
    wxString m_strSMTPUserName;
    bool m_bSuccessPageVariables = false;
    int m_nHTMLMessage = 0;
    int m_nHTMLAutoResponderMessage = 0;
    bool m_bAutoResponderListFields = false;
    // Posts the processor takes from one client address per hour; 0 takes
    // any number.
    int m_nRateLimit = DefaultRateLimit;
    static constexpr int DefaultRateLimit = 10;
    static constexpr int MaxRateLimit = 100000;
    wxImage m_BackgroundImage; // decoded background image; never stored or copied
};
