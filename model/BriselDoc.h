// The project document: the site tree of pages, folders and external files,
// the site's named styles and hyperlink styles, the 16 custom colours and the
// site settings stored in the project file. The toolkit's document/view
// framework creates it by class name for New and Open; template previews make
// an off-screen one of their own.
//
// The implementation is split by concern:
//   BriselDoc.cpp       construction, new project, closing, colours, styles,
//                       site tree, objects on pages, ids and names
//   BriselDocFile.cpp   project file layout, opening, saving, backups, assets
//   BriselDocMaster.cpp master pages: which pages show a page, spreading its
//                       changes to them
//   BriselDocTemplate.cpp templates, their embedded files, page thumbnails
//
// Windows are reached only through CBriselUi::Get(), which is null without a
// main window; nothing here opens a message box except where the framework's
// own open and save report their failures.
#pragma once

#include "model/HyperLinkStyle.h"
#include "model/Style.h"
#include "model/TextEditPause.h"

#include <wx/colour.h>
#include <wx/docview.h>
#include <wx/gdicmn.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class wxBitmap;
class wxClassInfo;
class wxColourData;
class wxInputStream;
class wxOutputStream;
class wxRichTextStyleSheet;
class wxSerialize;

class CBriselObject;
class CBriselPageItem;
class CTemplateRestore;

class CBriselDoc : public wxDocument
{
    wxDECLARE_DYNAMIC_CLASS(CBriselDoc);

public:
    // Projects written now carry this file-format version.
    static constexpr int CurrentFileVersion = 307;
    // Files from this version on are read; newer ones are refused.
    static constexpr int OldestFileVersion = 100;
    // Objects of a master page merged into a page while it is generated carry
    // ids from here on.
    static constexpr int MasterObjectIDBase = 25000;
    static constexpr int CustomColorCount = 16;

    CBriselDoc();
    ~CBriselDoc() override;

    CBriselDoc(const CBriselDoc&) = delete;
    CBriselDoc& operator=(const CBriselDoc&) = delete;

    // Tells this open project from every other one of this session (objects
    // copied here name its pages by their ids here): random, made anew
    // whenever the document's contents go.
    const wxString& GetSessionToken() const { return m_strSessionToken; }

    // The file-format version of the project being read or written through
    // the archive: that of the document in its user pointer, or the current
    // version when no document is attached (records copied in memory).
    static int GetFileVersion(const wxSerialize& ar);

    // ---- wxDocument ---------------------------------------------------------

    bool Save() override;
    bool SaveAs() override;
    bool OnSaveDocument(const wxString& path) override;
    bool OnOpenDocument(const wxString& path) override;
    bool OnNewDocument() override;
    bool OnCloseDocument() override;
    // The document manager's question before a modified project is closed
    // (Close, New, Open, a template, quitting), asked by the windows
    // (CBriselUi::AskToSaveChanges) as every dialog is: Yes saves, No
    // leaves the changes, Cancel keeps the project open.
    bool OnSaveModified() override;
    bool DeleteContents() override;

protected:
    // The file itself goes through wx streams: the framework's
    // LoadObject/SaveObject take std::iostreams in this build.
    bool DoSaveDocument(const wxString& path) override;
    bool DoOpenDocument(const wxString& path) override;

public:
    // ---- Document, colours, styles (BriselDoc.cpp) --------------------------

    // Tells the windows that the whole site tree is new: the site manager
    // and the object manager show this document.
    void InitSiteManager();
    // Puts a chosen colour first in the custom colours.
    void AddCustomColor(const wxColour& colour);
    // Copies the 16 custom colours into the colour data.
    void GetCustomColors(wxColourData& data);
    // The named style of that name, ignoring case, or null.
    CStyle* FindStyle(const wxString& name);
    // Rebuilds the rich-text style sheet from the named styles and tells
    // the windows that the styles changed. stylesEdited: the user edited
    // the styles (the style manager), and the words of the texts that use
    // one show it as it now is, as the page does (the texts were made with
    // the styles as they were); else the texts were made with the styles
    // as they are (a project read, a new one).
    void CreateRichTextStyleSheet(bool stylesEdited = false);

    // ---- Site tree (BriselDoc.cpp) ------------------------------------------

    // Depth-first, each node before its children; under null means the whole tree.
    CBriselPageItem* FindPageID(int pageId, CBriselPageItem* under = nullptr);
    CBriselPageItem* FindPageName(wxString& name, CBriselPageItem* under = nullptr);
    // The node an internal page link ("smartlink://page%05d") names, or null.
    CBriselPageItem* FindPageNameFromURL(wxString& url);
    // The node holding item; a top-level node is its own parent; null when not in the tree.
    CBriselPageItem* GetParentItem(CBriselPageItem* item, CBriselPageItem* under = nullptr);
    // The folder of target relative to the folder of from, "/"-separated with a trailing "/".
    wxString GetPageItemFolder(CBriselPageItem* target, CBriselPageItem* from);
    // parentId: the parent's page id, or -1 for the top level. Each returns the new page id.
    int AddPage(wxString& name, int parentId);
    int AddFolder(wxString& name, int parentId);
    int AddFile(wxString& path, int parentId);
    bool DeletePage(int pageId, CBriselPageItem* under, bool deleteItem);
    // A node as the site manager shows it after the user moved nodes there,
    // with the nodes it shows below it, in order.
    struct SShownPage
    {
        CBriselPageItem* node = nullptr;
        std::vector<SShownPage> children;
    };
    // Takes over the order and nesting the site manager shows. A node shown
    // twice is placed once; nodes not shown stay in the project.
    bool ApplyMovedPages(const std::vector<SShownPage>& shown);

    // ---- Objects on pages (BriselDoc.cpp) -----------------------------------

    // Puts object on item's page with a new object id and ID; returns the id.
    int Add(CBriselPageItem* item, CBriselObject* object);
    // Puts many new objects on item's page, in order, each as Add would (the
    // same ids and IDs), but with one look at the page for them all: a page
    // imported whole would otherwise read its growing list once per object.
    void AddObjects(CBriselPageItem* item, const std::vector<CBriselObject*>& objects);
    // Takes object off item's page; the caller owns it afterwards.
    void Remove(CBriselPageItem* item, CBriselObject* object);
    // Marks the document modified and item's page (and the pages embedding it).
    void SetModified(CBriselPageItem* item);
    // Pages whose newest undo step waits for its snapshot (CPageChange's
    // Changed): noted by the page, written one page at a time once the
    // views painted (the canvas when idle), and all at once before an edit
    // of the site, a save or a publish, which read the pages or change more
    // than one.
    void NoteDeferredSnapshot() { m_bDeferredSnapshots = true; }
    bool HasDeferredSnapshots() const { return m_bDeferredSnapshots; }
    // Writes the waiting snapshot of one page; true when more wait.
    bool TakeDeferredSnapshot();
    void TakeDeferredSnapshots();
    // Ends the in-place edit of a text of this project, when one is open,
    // and keeps its words in the text (one undo step of its page): for a
    // close, after which nothing is edited (CompleteEdits pauses it).
    void EndTextEdit();
    // Before the project is read as a whole (a save, a backup copy, a
    // template, a publish, a preview): the steps waiting for their
    // snapshots get them, and the text edited in place holds its typed
    // words while the pause returned lives. The edit goes on throughout.
    [[nodiscard]] CTextEditPause CompleteEdits();
    CBriselObject* ObjectAt(CBriselPageItem* item, const wxPoint& point);
    CBriselObject* GetObjectFromID(CBriselPageItem* item, int id);
    void DestroyBoxShadows(CBriselPageItem* item);
    void ResetUniqueNames(CBriselPageItem* item);
    void ThemesUpdated(CBriselPageItem* item, const wxString& oldName, const wxString& newName);
    // Whether page holds an embedded-page object showing master.
    bool HasMasterPage(CBriselPageItem* master, CBriselPageItem* page);
    // Spreads a change of master over the pages below page (null: the whole tree).
    void MasterPageSetModified(CBriselPageItem* master, CBriselPageItem* page);
    // Whether id may become the ID the user gave object on item's page: id is
    // trimmed and cleaned for use as an element id (FixID), then must be
    // neither empty nor the ID of another object of the page (exact
    // comparison). On false, error tells the user why and the object keeps
    // its ID.
    bool ValidateObjectID(CBriselPageItem* item, CBriselObject* object, wxString& id, wxString& error);

    // ---- Ids and names (BriselDoc.cpp) --------------------------------------

    int GetUniqueID(CBriselPageItem* item);
    wxString GetUniqueID(CBriselPageItem* item, const wxString& base);
    int GetUniqueGroupID(CBriselPageItem* item);
    int GetUniquePageID();
    wxString GetUniquePageName();
    wxString GetUniqueFolderName();
    wxString GetBookmarkName(CBriselPageItem* item);
    // item and the pages whose objects are published with it: its master
    // page and the pages its master page objects show (theirs too), each
    // once, item first.
    void GetPagesPublishedWith(CBriselPageItem* item, std::vector<CBriselPageItem*>& pages);
    // item and the pages whose objects the canvas draws with its own: those
    // its master page objects show (theirs too), each once, item first.
    void GetPagesShownWith(CBriselPageItem* item, std::vector<CBriselPageItem*>& pages);
    // One line per object ID of item's page that an object of a page
    // published with it also has; empty when there is none.
    wxString DescribeSharedObjectIDs(CBriselPageItem* item);
    // The next free generated image name with the extension (without dot).
    // A page's pictures are numbered on their own behind the page's ID
    // ("img12_3.png"; the page of ID 0 and objects of no page "img0001.png"
    // and on), so a page's names never depend on which other pages a run
    // generated.
    wxString GetImageName(CBriselPageItem* item, const wchar_t* extension);
    bool IsImageNameInUse(wxString& name, CBriselPageItem* item);
    // Equal ignoring letter case and extension.
    bool CompareFileName(wxString& a, wxString& b);
    wxString GetPreferredImageName(CBriselPageItem* item, CBriselObject* object, wxString& name);

    // ---- Project file, opening, saving (BriselDocFile.cpp) ------------------

    // The document record; false for a file newer than this program or an archive error.
    bool Serialize(wxSerialize& ar);
    // Every site setting the document record holds (publishing, search
    // index, custom colours, style sheets, breakpoints), in file order.
    void SerializeSiteSettings(wxSerialize& ar);
    // The whole project as one archive on a stream. Reading replaces the
    // document's content only when the whole record was read; otherwise the
    // document stays as it was and m_strReadError says why.
    bool WriteProject(wxOutputStream& stream);
    bool ReadProject(wxInputStream& stream);
    // The same for a memory stream over length bytes at bytes.get(): the
    // stored forms of what the project holds may share those bytes (texts
    // keep theirs until they are first needed) instead of copies.
    bool ReadProject(wxInputStream& stream, const std::shared_ptr<const unsigned char>& bytes, size_t length);
    // Opens the project file at path: the file is read into memory at once
    // and the project replaces the document's content only when it was read
    // completely. False, with a message for the user in error, otherwise.
    bool OpenProject(const wxString& path, wxString& error);
    // Whether the file at path opens as a project: it is read into a
    // document of its own that no window sees, and the open project is not
    // touched. False, with OpenProject's message in error, otherwise. The
    // document read is kept for the open that follows, so that the file is
    // read once (TakeCheckedProject).
    static bool CheckProjectFile(const wxString& path, wxString& error);
    // The document the last check read from path, unopened, when the file
    // is still the one read; the caller owns it and opens it with
    // OnOpenDocument, which then reads nothing. Null otherwise.
    static CBriselDoc* TakeCheckedProject(const wxString& path);
    // Lets go of the document the last check read.
    static void DropCheckedProject();
    // The files on this computer that the pages of items (with the pages
    // below them when recurse) and their objects use but that are not there
    // (a picture deleted or moved after it was placed): each once, in the
    // order found.
    wxArrayString FindMissingFiles(const std::vector<CBriselPageItem*>& items, bool recurse);
    // Writes the project into memory, then to path through the atomic
    // writer; a failure leaves the previous file intact. False, with a
    // message for the user in error, otherwise.
    bool SaveProject(const wxString& path, wxString& error);
    // path with ".brs" appended when its file name has no extension.
    static wxString WithProjectExtension(const wxString& path);
    // Runs the objects' upgrade for projects older than version 290.
    void UpgradeToBRS3(CBriselPageItem* item);
    // The folder of the project file (the project path, else GetFilename()),
    // or "" while the project has no file.
    wxString GetProjectFolder() const;
    // The folder of the absolute file path GetProjectFolder worked out last:
    // a project resolves every picture's name against the same folder.
    mutable wxString m_strFolderOfFile, m_strFolderOfFileResult;
    // Whether that folder is an absolute path of plain names, to which a
    // plain relative name is joined as it stands.
    mutable bool m_bFolderOfFilePlain = false;
    // The folder of the project being read or written when it is known and
    // plain (see m_bFolderOfFilePlain), else null.
    const wxString* PlainFolderOfProject() const;
    // While ReadProject reads a project, its plain folder once found: every
    // name the objects store is read against it without the project's path
    // being compared again for each. Null otherwise.
    const wxString* m_pReadingPlainFolder = nullptr;
    bool m_bReadingProject = false;
    // Read by CheckProjectFile: the next DoOpenDocument reads nothing.
    bool m_bReadAhead = false;
    int m_nReadAheadMissingImages = 0;

    // A file name as the project stores it. Storing: an absolute path is
    // written relative to the project folder with "/" separators, so the
    // project can move with its files; web addresses, relative paths and
    // every path while the project has no file are written as they are.
    // Reading: web addresses stay as read; other paths get "/" separators
    // and relative ones are made absolute against the project folder.
    void SerializeFileName(wxSerialize& ar, wxString& path);
    // While one lives on this thread, the stored form of each file name is
    // worked out once: a project names the same few pictures many times.
    // WriteProject keeps one for the whole writing.
    class CStoredNamesMemo
    {
      public:
        // With doc, the folder of doc's project is worked out once for the
        // whole write (its path does not change while it is written).
        explicit CStoredNamesMemo(const CBriselDoc* doc = nullptr);
        ~CStoredNamesMemo();
        CStoredNamesMemo(const CStoredNamesMemo&) = delete;
        CStoredNamesMemo& operator=(const CStoredNamesMemo&) = delete;
        // The stored form of path against folder, when worked out before.
        static const wxString* Find(const wxString& folder, const wxString& path);
        static void Keep(const wxString& folder, const wxString& path, const wxString& stored);
        // The folder of doc's project when the memo was made for doc.
        static const wxString* ProjectFolderOf(const CBriselDoc& doc);

      private:
        const CBriselDoc* m_pDoc;
        wxString m_strDocFolder;
        wxString m_strFolder;
        std::unordered_map<wxString, wxString> m_Names;
        CStoredNamesMemo* m_pOuter;
    };
    // SerializeFileName of the document in the archive's user pointer; the
    // path as it stands when the archive has no document (records copied in
    // memory).
    static void SerializeProjectFileName(wxSerialize& ar, wxString& path);
    // Every file name read from a record (each kind's file fields, however
    // the kind stores them) is handed here once read. A watcher set on this
    // thread sees each and may change it: the tests walk every file field
    // of every kind this way, so a kind cannot have one that its list of
    // files leaves out. Null ends the watch.
    using FileNameWatcher = void (*)(wxString& path, void* data);
    static void WatchReadFileNames(FileNameWatcher watcher, void* data);
    static void FileNameRead(wxString& path);
    // The numbered backup of the file about to be overwritten.
    bool BackupPreviousVersion(const wxString& path);
    // Copies the files objects use into the asset folder (null: the whole tree).
    bool CopyImages(CBriselPageItem* item);
    // The same, giving the file names the objects hold after the copy, each
    // once, in the order of the pages and their objects. False with
    // flushError set when the copies were made but the disk reported that
    // they could not be written: no project may name them then. With
    // renamed, *renamed says whether an object was given another name.
    bool CopyImages(CBriselPageItem* item, wxArrayString* names, wxString* flushError = nullptr,
                    bool* renamed = nullptr);
    // Copies the file at path into folder (unless an equal file is there) and
    // points path at the copy; false when path stays as it is. With copied,
    // the copy is not flushed (the caller flushes the folder) and *copied
    // says whether a file was written.
    bool CopyAndUpdateImageFile(const wxString& folder, wxString& path, bool* copied = nullptr);
    wxString GetAbsolutePath(const wxString& name);
    wxString GetRelativePath(const wxString& path);
    // The asset folder beside the project file (named like it without
    // extension), without a final separator; "" without a project path.
    wxString GetAssetFolder();

    // ---- Templates (BriselDocTemplate.cpp) ----------------------------------

    // The save-as-template command: asks for the category and name and saves;
    // a failure is reported through the error log.
    void OnFileSaveAsTemplate();
    // The template file of a category and name: "<user data>/templates/",
    // the category as a sub-folder unless it is the default one (or empty),
    // the name and ".brst". "" with error when the category or the name
    // cannot be used as one file or folder name.
    static wxString GetTemplatePath(const wxString& category, const wxString& name, wxString& error);
    // Writes the project followed by the files its pages and objects use to
    // path through the atomic writer (creating the folder) and deletes the
    // thumbnail beside it. False, with a message for the user in error,
    // when a file is too large to embed or the template cannot be written;
    // an existing template is then left as it was.
    bool SaveAsTemplate(const wxString& path, wxString& error);
    // Replaces the document's content with the template's and restores its
    // files into GetTemplateDataFolder(). The title must be set first. False,
    // with a message for the user in m_strLastError, when the file cannot be
    // read, is damaged or names files outside their folder; the document
    // and the restore folder are then left as they were.
    bool LoadFromTemplate(const wxString& path);
    // A new project at projectPath made from a template: titled and named
    // after projectPath, generated file names forgotten, saved. False with a
    // message for the user in error.
    bool CreateFromTemplate(const wxString& templatePath, const wxString& projectPath, wxString& error);
    // The embedded-files section for the children of item (null: the whole tree).
    void SerializeFileContents(wxSerialize& ar, CBriselPageItem* item);
    // One embedded-file record: the file's name and bytes, or an empty
    // record when path is empty or not a readable regular file.
    void StoreFile(wxSerialize& ar, const wxString& path);
    // Reads one embedded-file record, restores the file and returns its new
    // path, or "" for none. A damaged record or a name that is not a plain
    // file name stops the archive. While a template is read the files are
    // written only once the whole template was read.
    wxString LoadFile(wxSerialize& ar);
    // Where files of templates are restored for this document:
    // "<user data>/templatedata/" and the title up to its last "."; "" when
    // that cannot be used as a folder name.
    wxString GetTemplateDataFolder();
    // item's page (null: the first top-level item) drawn and scaled down to
    // fit width x height, keeping its proportions; false for an empty site.
    bool GetDocumentThumbnail(wxBitmap& out, int width, int height, CBriselPageItem* item);

    // ---- Members ------------------------------------------------------------

    wxString m_strSessionToken;

    // Owned content.
    std::vector<CBriselPageItem*> m_arrPageItems; // top-level site-tree items, owned
    CArrayHyperLinkStyle m_arrHyperLinkStyles;
    CArrayStyle m_arrStyles;
    wxRichTextStyleSheet* m_pStyleSheet = nullptr; // owned
    // The styles m_pStyleSheet was last made from, as the project stores
    // them: a sheet that would be made the same again is kept.
    std::vector<unsigned char> m_sheetStyles;
    wxColour m_colCustom[CustomColorCount];       // most recent first

    // Site settings, stored.
    int m_nPublishScope = 0;      // 0 site, 1 selected page, 2 selected page and sub pages
    wxString m_strPublishLocation;
    bool m_bGenerateSiteMap = false;
    wxString m_strSiteURL;
    bool m_bGenerateSearchIndex = false;
    wxString m_strSearchIndexFile;
    int m_nSearchIndexSource = 1; // 0 meta tags, 1 page content, 2 text only
    bool m_bIndexWordsOnce = false;
    bool m_bUseAbsoluteLinks = false;
    wxString m_strBaseURL;
    wxArrayString m_arrWebFonts;  // name|eot|svg|ttf|woff
    bool m_bIncludePageNameInID = false;
    bool m_bExternalStyleSheet = false;       // page-specific CSS in a file per page
    bool m_bExternalGlobalStyleSheet = false; // named styles in one shared file
    bool m_bUseCSS3Gradients = false;
    bool m_bHtmlBeautifier = false;
    int m_nFontFaceMode = 0;      // 0 none, 1 manual list, 2 Google Fonts
    bool m_bOptimizeInlineStyles = false;
    bool m_bKeepInlineStyles = false;         // "!important" forms with breakpoints
    bool m_bIncludeVisibility = true;         // given to new objects

    // Reserved items, carried through unchanged.
    wxString m_strReserved1;
    wxString m_strReserved2;
    wxString m_strReserved3;
    bool m_bReserved1 = false;
    int m_nReserved1 = 5;
    int m_nReserved2 = 4;
    bool m_bReserved2 = false;

    // Kept only while the program runs.
    wxString m_strProjectPath;    // set at the start of every open and save
    // The file-format version of the project being loaded; the current
    // version for projects made or saved now.
    int m_nFileVersion = CurrentFileVersion;
    int m_nLoadedFileVersion = CurrentFileVersion;
    int m_nImageCounter = 0;      // numbers generated image files of no page
    std::map<int, int> m_mapPageImageCounters; // the same per page ID
    // What the generation runs since the last clearing could not write, in
    // the user's words; publishing reports it instead of success.
    wxArrayString m_arrGenerationErrors;
    // While a publish generates its pages: each page names itself in the
    // run's one busy window, which the run ends. Otherwise a page generated
    // alone ends the busy window it showed.
    bool m_bGeneratingSite = false;
    // While a publish of the files of modified objects generates its pages:
    // the pages whose inputs are those of their last publish at the
    // location, which keep the files they have there and are not generated.
    std::set<const CBriselPageItem*> m_setUnchangedPages;
    // The files the generated pages use that were not found since the last
    // clearing: the pages are written all the same, and the preview and the
    // publish run list them.
    wxArrayString m_arrMissingFiles;
    CBriselPageItem* m_pMasterPageItem = nullptr; // master page being merged, or null
    bool m_bGeometryChanged = false; // an object's rectangle changed since the last checkpoint
    bool m_bSaveAsShown = false;
    // Why the last read of a project record stopped ("" when it did not),
    // set by the first record reader that refused the data.
    wxString m_strReadError;
    // The message of the last failed open or save, for the window that asked.
    wxString m_strLastError;
    // The SHA-256 digests of the bytes the last SaveProject wrote and the
    // last OpenProject read ("" when it failed or the digest could not be
    // taken).
    std::string m_strSavedDigest;
    std::string m_strReadDigest;
    bool m_bOffScreen = false;    // template previews: never touches the windows
    bool m_bDeferredSnapshots = false; // see NoteDeferredSnapshot
    // The project came from a file not saved by this program here (opened
    // from elsewhere, made from a template or holding imported pages), and
    // what it would publish from outside itself was not accepted yet.
    bool m_bFromElsewhere = false;
    // While a template is read: the files to restore once it was read whole.
    CTemplateRestore* m_pTemplateRestore = nullptr;
    // While a template is written: why a file could not be embedded.
    wxString m_strTemplateError;

    // ---- Page generation (html/GenerationDriver.cpp) ------------------------

    // Generates item into the site folder (a page with its files, a folder,
    // an external file), then its children when recurse is set. mode: 0 all
    // files, 1 page files only, 2 only pages whose HTML changed. view is only
    // passed on to the children.
    void GeneratePage(class CBriselView* view, CBriselPageItem* item, bool recurse, int mode,
                      const wxString& folder, bool preview);
    // Loads a generator from the page, the project and the application,
    // without writing anything.
    void InitHtmlGenerator(class CBriselPage* page, class CHtmlGenerator& generator);
    // Sets the generator's web-storage flag from the page's forms; true when
    // a form of the page uses the built-in form processor.
    bool UseFormProcessorCheck(class CBriselPage* page, class CHtmlGenerator& generator);
    // The hyperlink styles, site styles and key-frame animations the page
    // uses (all of them with the single global style sheet) into the generator.
    // With a master page being merged, the styles and animations either
    // page uses.
    void FilterGeneratorStyles(class CBriselPage* page, class CHtmlGenerator& generator,
                               class CBriselPage* master = nullptr);
    // The same for a page without a master page, from the answers its
    // objects gave while the generator was loaded.
    void FilterGeneratorStyles(class CHtmlGenerator& generator, const struct CPageGenerationFacts& facts);
    // Every page of the site tree, depth first in tree order, without folders
    // and external files.
    void GetAllPages(std::vector<CBriselPageItem*>& pages);

    // ---- Master pages (html/MasterPageMerge.cpp) ----------------------------

    // Writes item's page at path inside the content placeholder of its master
    // page, then puts every object of both pages back as it was. False, with
    // nothing written or changed, when the page has no usable master page.
    bool ProcessMasterFrame(CBriselPageItem* item, class CHtmlGenerator& generator, const wxString& path, int mode);
    // The master page that item's settings name, or null: when it names none
    // (error empty), or one that cannot be used (error says why: the page
    // itself, a page whose chain of master pages comes round again).
    CBriselPageItem* GetMasterPageItem(CBriselPageItem* item, wxString& error);

    // ---- Preview and publish (html/Preview.cpp, html/PublishGeneration.cpp) --

    // The preview commands: id 12155 opens the current page in the default
    // browser, 12156 + n in the configured browser n.
    void OnFilePreviewInBrowser(int id);
    // Generates current (or the whole site, by the preview scope) into the
    // preview folder and opens current's file as the command id asks. False,
    // with error, when nothing could be opened; path is the file opened.
    bool PreviewInBrowser(CBriselPageItem* current, int id, wxString& path, wxString& error);
    // When the program ends: removes this run's preview folder, unless the
    // user keeps old preview files. Answers whether a folder was removed.
    static bool RemovePreviewFolderAtExit();
    // Asks where and what to publish, generates it into a private folder and
    // hands that to publishing; nothing without installed publishing dialogs.
    void OnFilePublish();
    // Generates what choice names, with the site map and the search index,
    // and hands the folder to handOff; true when publishing ran to its end
    // (the published pages then count as unmodified).
    bool PublishSite(const struct CPublishChoice& choice, class CPublishHandOff& handOff, wxString& error);
    // What publishing would take into the site from outside the project:
    // files from outside its folder and code that runs on the web server,
    // one line each, with its page.
    wxArrayString ListOutsideContent();
    // Whether the file at path is one the project brought itself: a file
    // below the project's folder that no hidden folder holds, or one in its
    // files folder. A project saved in the home folder (or above it) owns
    // only its files folder: the user's other files are not its own.
    bool IsProjectOwnFile(const wxString& path);
    // Whether the user must accept that before the project is published:
    // it came from elsewhere and takes something from outside.
    bool NeedsPublishConfirmation();
    // The user accepted it: the project is published as it is from now on,
    // also when it is opened again.
    void AcceptOutsideContent();
    // Clears the HTML-modified and/or assets-modified flags of a published
    // page (not of folders or pages kept out of publishing), and with
    // recursive of every item below it.
    void ResetModfiedFlags(CBriselPageItem* item, bool recursive, bool html, bool assets);

    // ---- Site map and search index (html/SiteMap.cpp, html/SearchIndex.cpp) --

    // Writes "sitemap.xml" into folder when the project asks for a site map.
    void GenerateSiteMap(wxString& folder);
    // The entries of item and the items below it; null item: the site root.
    void AddSiteMapEntry(class CXmlDocument& xml, class CXmlElement* root, CBriselPageItem* item);
    // Writes the search index script into folder's script sub-folder when
    // the project asks for one or a published page holds a site search box.
    void GenerateSearchIndex(wxString& folder);
    // Whether a published page holds a site search box.
    bool SiteHoldsSearchBox() const;
    // Appends the index entries of item and the items below it to text.
    void AddSearchIndexEntry(wxString& text, CBriselPageItem* item, unsigned long& capacity);
    // Appends the plain text of the text objects of item's page (and of the
    // pages it embeds) to text.
    void AddSearchIndexText(CBriselPageItem* item, wxString& text, int& capacity);
};

// The display form of an internal page link seen from the page from.
wxString GetPageName(wxString& link, CBriselDoc* doc, CBriselPageItem* from);

// Replaces every occurrence of find in text by replace and answers how many
// were replaced. Without matchCase letters are compared in lower case; with
// wholeWord an occurrence counts only between blanks (spaces; tabs, line
// breaks and punctuation are not separators) or the ends of the text, and
// the search resumes behind an occurrence that does not count. Replaced text is not searched again; an empty find
// replaces nothing.
int ReplaceWithOptions(wxString& text, const wxString& find, const wxString& replace, bool wholeWord, bool matchCase);
