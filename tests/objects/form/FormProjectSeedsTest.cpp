// Projects holding forms and every field kind, stored under
// tests/fixtures/fuzz/project where they also seed the fuzzer that opens
// project files: each opens with its forms holding their children, and saves
// to the very bytes it was read from. Written again with
// BRISEL_WRITE_FIXTURES=1.
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/GuideLine.h"
#include "model/BriselPageItem.h"
#include "objects/form/HiddenFieldCodec.h"
#include "FieldKinds.h"
#include "tests/objects/ObjectBaseRecord.h"

#include <wx/ffile.h>
#include <wx/mstream.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Reads a whole file for comparison. A file that cannot be opened gives an empty vector and no
// failure, so the tests assert that opening and saving succeeded before they compare two results.
std::vector<unsigned char> FileBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::vector<unsigned char> bytes(file.IsOpened() ? static_cast<size_t>(file.Length()) : 0);
    if (!bytes.empty())
        file.Read(bytes.data(), bytes.size());
    return bytes;
}

// Builds a page by hand and ties it to its document and its page item. Pages are appended, so the
// order of the calls gives the index under which the tests look them up in m_arrPageItems.
CBriselPageItem* AddPage(CBriselDoc& doc, const wxString& name, int id)
{
    auto* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = id;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = name;
    doc.m_arrPageItems.push_back(item);
    return item;
}

// Places an object on a page with an id chosen by the caller, which keeps the seeds predictable.
// The ids must be unique within the page, as children are found by page and id. A container has to
// be put first, because its id is copied into the child here; without one the child gets -1.
template <class T>
T* Put(CBriselPageItem* item, T* object, int id, const wxString& name, CWebForm* container = nullptr)
{
    object->m_pDoc = item->m_Page.m_pDoc;
    object->m_pPageItem = item;
    object->m_nObjectID = id;
    object->m_strID = name;
    object->m_nContainerID = container ? container->m_nObjectID : -1;
    // Pictures are stored relative to the project: the seeds use none.
    object->m_strBackgroundImage.clear();
    item->m_Page.m_arrObjects.push_back(object);
    // The other half of the link: the test follows the form's list to each child and compares the
    // child's container id with the form.
    if (container)
        container->m_arrChildIDs.push_back(id);
    return object;
}

// A contact form with the processor on and one field of every kind.
void FillFormsAndFields(CBriselDoc& doc)
{
    CBriselPageItem* item = AddPage(doc, "index", 0);
    CWebForm* form = Put(item, new CWebForm(wxRect(20, 20, 500, 600)), 1, "Form1");
    form->m_strFormName = "contact";
    form->m_bFormProcessor = true;
    form->m_strAction = CWebForm::ProcessorAction;
    form->m_strEncodingType = "multipart/form-data";
    form->m_strMailTo = "me@example.org";
    // A line break, quotes and a closing script tag: text that must come back from the project
    // file unchanged.
    form->m_strMessage = "Line\none \"quoted\" </script>";
    form->m_bUploadToFolder = true;
    form->m_strUploadFolder = "uploads";
    form->m_bWebStorage = true;
    form->m_nMailEngine = 4;
    form->m_strSMTPHost = "smtp.example.org";
    // One value holds the separator bar, the next has a backslash before an n and another at its
    // very end, the places where joining and splitting could go wrong.
    form->m_arrHiddenFields.Add(CHiddenFieldCodec::Join("source", "spring|ad"));
    form->m_arrHiddenFields.Add(CHiddenFieldCodec::Join("path", "C:\\new\\"));
    // The form has id 1, so the fields start at 2 and are named Field2, Field3 and so on.
    int id = 2;
    int top = 40;
    for (const fieldtest::SKindMaker& kind : fieldtest::AllKinds())
    {
        // Each kind adds exactly one child to the form, so a new entry in AllKinds() also changes
        // the 7 expected in the seed table and calls for a newly written seed.
        CBriselObject* field = kind.full();
        field->m_rect.SetPosition(wxPoint(40, top));
        // Stacks the fields with a gap of 10: one at 40 with a height of 24 puts the next at 74.
        top += field->m_rect.height + 10;
        Put(item, field, id, wxString::Format("Field%d", id), form);
        ++id;
    }
}

// Forms inside forms, a locked and a hidden child, a second page with a
// form of its own, and a form whose fields lie outside its box.
void FillNestedForms(CBriselDoc& doc)
{
    // On this page Outer holds Inner and Send, and Inner holds Locked and Hidden. That makes two
    // children each, the 4 in the seed table.
    CBriselPageItem* index = AddPage(doc, "index", 0);
    CWebForm* outer = Put(index, new CWebForm(wxRect(10, 10, 400, 400)), 1, "Outer");
    CWebForm* inner = Put(index, new CWebForm(wxRect(30, 30, 200, 200)), 2, "Inner", outer);
    inner->m_nBorderWidth = 2;
    inner->m_nBorderRadius = 6;
    CBriselObject* locked = Put(index, new CWebEditbox(wxRect(40, 40, 120, 24)), 3, "Locked", inner);
    locked->m_bLocked = true;
    CBriselObject* hidden = Put(index, new CWebButton(wxRect(40, 80, 20, 20), CWebButton::Checkbox), 4, "Hidden", inner);
    hidden->m_bVisible = false;
    Put(index, new CWebButton(wxRect(300, 300, 90, 26), CWebButton::PushButton), 5, "Send", outer);
    // Put without a container, so it belongs to no form and is not counted.
    Put(index, new CWebEditbox(wxRect(500, 20, 120, 24)), 6, "Loose");

    CBriselPageItem* about = AddPage(doc, "about", 1);
    // The ids start again at 1 on the second page, which works because lookups name the page as
    // well. The child lies far outside the one by one box: belonging to a form rests on the ids
    // and not on position.
    CWebForm* form = Put(about, new CWebForm(wxRect(0, 0, 1, 1)), 1, "Tiny");
    form->m_strFormName = "a_b_c";
    Put(about, new CWebCombobox(wxRect(600, 600, 100, 24)), 2, "Away", form);
}

// One stored project: its file name, the function that fills a document when the seed is written,
// and what the opened file must contain. In a normal run fill is not called, so a change to it has
// no effect until the fixtures are written again.
struct SSeed
{
    const char* file;
    std::function<void(CBriselDoc&)> fill;
    std::vector<std::pair<int, size_t>> formsAndChildren; // per page: the forms' child counts added up
};
} // namespace

TEST(FormProjectSeeds, ProjectsWithFormsOpenAndSaveTheSameBytes)
{
    const SSeed seeds[] = {
        {"forms-and-fields.brs", FillFormsAndFields, {{0, 7}}},
        {"nested-forms.brs", FillNestedForms, {{0, 4}, {1, 1}}},
    };
    testutil::CTempDir dir;
    for (const SSeed& seed : seeds)
    {
        SCOPED_TRACE(seed.file);
        const wxString path = testutil::FixturePath(wxString("fuzz/project/") + seed.file);
        wxString error;
        // Only the presence of the variable counts, not its value: 0 switches writing on as well.
        if (std::getenv("BRISEL_WRITE_FIXTURES"))
        {
            // Written as it reads back, so that the seed repeats itself.
            CBriselDoc made;
            // Two passes: the filled document goes to a temporary file, is opened from there, and
            // only the opened copy is saved as the fixture. Values that change on the first
            // reading have then already settled before the bytes are compared.
            seed.fill(made);
            ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
            CBriselDoc opened;
            ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
            ASSERT_TRUE(opened.SaveProject(path, error)) << error;
        }
        // A new document, so the checks read the stored file in both modes, also right after it
        // was written.
        CBriselDoc doc;
        ASSERT_TRUE(doc.OpenProject(path, error)) << error;
        for (const auto& [page, children] : seed.formsAndChildren)
        {
            // Guards the subscript below; a project that opened with too few pages fails here and
            // does not read past the end.
            ASSERT_LT(static_cast<size_t>(page), doc.m_arrPageItems.size());
            CBriselPageItem* item = doc.m_arrPageItems[page];
            size_t count = 0;
            // The cast gives null for objects that are not forms, so just the forms' lists are
            // walked. An inner form counts once as a child of the outer one, and its own children
            // are added when the loop reaches it.
            for (CBriselObject* object : item->m_Page.m_arrObjects)
                if (CWebForm* form = wxDynamicCast(object, CWebForm))
                    for (int id : form->m_arrChildIDs)
                    {
                        CBriselObject* child = doc.GetObjectFromID(item, id);
                        // A child id without an object ends the test before the pointer is used.
                        ASSERT_NE(child, nullptr) << id;
                        EXPECT_EQ(child->m_nContainerID, form->m_nObjectID);
                        ++count;
                    }
            // The sum catches lost children, which the loop above cannot notice: an empty list
            // would pass it without a single check.
            EXPECT_EQ(count, children) << "page " << page;
        }
        ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
        EXPECT_TRUE(FileBytes(dir.File("again.brs")) == FileBytes(path));
    }
}

namespace
{
// A form's record as the program of an older file version wrote it: the
// items each version added are left out.
void WriteFormAsVersion(wxSerialize& ar, CWebForm& f, int version)
{
    // The items carry no names in the stream, so their order and types are the format. The base
    // record comes first, then the form's own items; moving a line here shifts everything a reader
    // takes after it.
    archivetest::WriteBaseAsVersion(ar, f, version);
    // Lists are written as a count followed by that many entries, the count cast to int so that
    // its width does not depend on size_t.
    ar << static_cast<int>(f.m_arrChildIDs.size());
    for (int id : f.m_arrChildIDs)
        ar << id;
    ar << static_cast<int>(f.m_arrHiddenFields.size());
    for (const wxString& field : f.m_arrHiddenFields)
        ar << field;
    ar << f.m_strFormName << f.m_strEncodingType << f.m_strAction << f.m_nMethod;
    // Writes an empty picture name whatever the form holds, so the fixture depends on no image
    // file.
    wxString background;
    CBriselDoc::SerializeProjectFileName(ar, background);
    ar << f.m_bFormProcessor << f.m_strMailTo << f.m_strMessage << f.m_strSubject << f.m_strSuccessPage
       << f.m_strErrorPage;
    ar << f.m_nBorderWidth;
    SerializeColor(ar, f.m_colBorder);
    ar << f.m_bUploadToFolder << f.m_bCSV << f.m_strCSVFileName << f.m_strUploadFolder << f.m_nOverflow;
    ar << f.m_strProcessorCode << f.m_nImageRepeat << f.m_nImageHorizontalPos << f.m_nImageVerticalPos;
    ar << f.m_strDatabaseName << f.m_strDatabasePassword << f.m_strDatabaseServer << f.m_strDatabaseTable
       << f.m_strDatabaseUserName;
    ar << f.m_bMySQL << f.m_strAcceptCharset << f.m_strCC << f.m_strBCC;
    // The gates add up: version 119 gets none of the three blocks, 120 and 190 the first, 191 and
    // 289 the first two, and 290 all of them.
    if (version >= 120)
    {
        ar << f.m_nCSVSeparator << f.m_bAutoResponder << f.m_strAutoResponderFrom << f.m_strAutoResponderMessage
           << f.m_strAutoResponderSubject;
        ar << f.m_nWebStorageType << f.m_bWebStorage << f.m_strTarget << f.m_strUploadMaxSize << f.m_bKeepUploadNames;
    }
    if (version >= 191)
        ar << f.m_bIncludeIPAddress;
    if (version >= 290)
    {
        ar << f.m_nMailEngine << f.m_bSMTPAuthentication << f.m_strSMTPHost << f.m_strSMTPPassword
           << f.m_strSMTPPort;
        ar << f.m_nSMTPSecure << f.m_strSMTPUserName << f.m_bSuccessPageVariables << f.m_nHTMLAutoResponderMessage;
        ar << f.m_bAutoResponderListFields << f.m_nHTMLMessage;
    }
}

// One page "index" of forms inside forms with plain objects as their
// children, in a project file of the given version: the document and page
// records hold the items that version had.
std::vector<unsigned char> WriteOldFormProject(CBriselDoc& doc, int version,
                                               const std::vector<CBriselObject*>& objects)
{
    // The document passed in only serves as the archive's user data. The page's content comes from
    // the list of objects, and the rest is written as literal values in the order of the old
    // format.
    wxMemoryOutputStream out;
    {
        // The archive lives in this inner block so that it is destroyed, and anything it still
        // holds is written, before the stream is measured and copied below.
        wxSerialize ar(out, 1, wxEmptyString);
        ar.SetUserData(&doc);
        ar << version << wxString() << 1;
        ar << wxString("index") << 0 << false << false << wxString() << 0;
        // The page record.
        ar << version << wxString("Forms of old");
        for (int i = 0; i < 6; ++i)
        {
            // The red part counts from 0 to 5, so the six colours differ and their order can be
            // seen in the bytes.
            wxColour colour(static_cast<unsigned char>(i), 2, 3);
            SerializeColor(ar, colour);
        }
        ar << 2 << wxString() << wxSize(800, 600) << wxString("Verdana") << 12;
        ar << wxString() << wxString() << wxString() << wxString() << wxString() << wxString() << wxString();
        // Must match the number of records that follow, since nothing else marks the end of the
        // list.
        ar << static_cast<int>(objects.size());
        for (CBriselObject* object : objects)
        {
            // The class name goes ahead of each record and tells which kind follows. Whatever is
            // not a form is written as a plain CBriselObject with the base items alone, so another
            // class in the list would lose its own items.
            if (CWebForm* form = wxDynamicCast(object, CWebForm))
            {
                ar << wxString("CWebForm");
                WriteFormAsVersion(ar, *form, version);
            }
            else
            {
                ar << wxString("CBriselObject");
                archivetest::WriteBaseAsVersion(ar, *object, version);
            }
        }
        // The C++ type of each value picks the overload that writes it. Exchanging a number for a
        // bool, or a wxString for a bare literal, could change the bytes even where the value
        // looks the same.
        ar << wxString() << wxString() << wxString() << wxString("php") << wxString() << 3 << true
           << wxString("UTF-8") << 1 << wxString() << false << false << wxString("index") << false << 1 << 2 << 1
           << 1 << 0 << true;
        ar << 0; // guides
        ar << false << false << false << false << wxString() << 0;
        // A fixed time and not the current one, so writing the fixtures again gives the same
        // bytes.
        ar << wxString("en") << 3 << 2 << wxDateTime(17, wxDateTime::Mar, 2015, 10, 30, 0) << false << true << false
           << wxString() << 0;
        wxColour gradient(9, 9, 9);
        SerializeColor(ar, gradient);
        ar << 1 << 3 << wxString() << false << false << 1 << 2 << wxString() << wxString() << false << false << 1 << 2
           << 0;
        // The page record has gates of its own, apart from those of the form: versions 119 and 120
        // skip this block, 190 and later have it.
        if (version >= 188)
            ar << wxString("smoothness") << 1 << 2 << false;
        if (version >= 290)
            ar << 0 << true << 320 << 1 << 1 << false << wxString("contain");
        if (version >= 300)
            ar << wxString("1.5");
        // The rest of the document record.
        ar << 0;
        ar << 1 << wxString() << wxString() << wxString() << wxString() << false << false
           << wxString("http://old.example.com/") << 5 << 4;
        ar << 0 << wxString();
        ar << false << wxString("searchindex.js") << 1 << false;
        if (version >= 103)
        {
            for (int i = 0; i < 16; ++i)
            {
                // Red runs in steps of 16 from 0 to 240, which still fits an unsigned char.
                wxColour colour(static_cast<unsigned char>(16 * i), 1, 2);
                SerializeColor(ar, colour);
            }
        }
        // The same version number gates the document record too, so 190 adds items in two separate
        // places of the file.
        if (version >= 188)
        {
            wxArrayString fonts;
            ar << false << wxString("http://old.example.com/");
            SerializeStringArray(ar, fonts);
            ar << false << false << false << false << false << false << false << 0 << false;
        }
        if (version >= 290)
            ar << false << true;
    }
    // The size is taken only now, after the archive is gone, so the copy holds the complete
    // stream.
    std::vector<unsigned char> bytes(static_cast<size_t>(out.GetLength()));
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
} // namespace

// Seeds at the versions around the form's gates: the outer form holds an
// inner form and a plain object, the inner form two objects; every field of
// the forms is set so that a reader that takes an item from the wrong version
// shows.
TEST(FormProjectSeeds, FormsOfOlderFileVersionsOpenWithTheirChildren)
{
    // Three pairs, each with the last version before a gate and the first one at it: 120, 191 and
    // 290. A gate that is off by one fails on one side of its pair. A new gate in the form's
    // record needs a new pair here.
    const int versions[] = {119, 120, 190, 191, 289, 290};
    for (int version : versions)
    {
        SCOPED_TRACE(version);
        const wxString path = testutil::FixturePath(wxString::Format("fuzz/project/forms-version-%d.brs", version));
        if (std::getenv("BRISEL_WRITE_FIXTURES"))
        {
            CBriselDoc doc;
            // The objects live on the stack and are never added to the document; the writer only
            // needs them until it returns. Ids and container ids are therefore set by hand.
            CWebForm outer(wxRect(10, 10, 400, 300));
            outer.m_nObjectID = 1;
            outer.m_strID = "Outer";
            outer.m_strFormName = "outer_form";
            // These ids must mirror the m_nContainerID values below: 2 and 3 name container 1, and
            // 4 and 5 name container 2.
            outer.m_arrChildIDs = {2, 3};
            outer.m_arrHiddenFields.Add(CHiddenFieldCodec::Join("source", "a|b"));
            outer.m_bFormProcessor = true;
            outer.m_strAction = CWebForm::ProcessorAction;
            outer.m_strMailTo = "owner@example.org";
            outer.m_strCC = "cc@example.org";
            outer.m_strBCC = "bcc@example.org";
            outer.m_nCSVSeparator = 1;
            outer.m_strUploadMaxSize = "5000";
            outer.m_bIncludeIPAddress = false;
            outer.m_nMailEngine = 4;
            outer.m_strSMTPHost = "smtp.example.org";
            CWebForm inner(wxRect(20, 20, 200, 100));
            inner.m_nObjectID = 2;
            inner.m_nContainerID = 1;
            inner.m_strID = "Inner";
            inner.m_strFormName = "inner";
            inner.m_arrChildIDs = {4, 5};
            CBriselObject plain(wxRect(30, 200, 50, 20));
            plain.m_nObjectID = 3;
            plain.m_nContainerID = 1;
            plain.m_strID = "Plain";
            CBriselObject first(wxRect(25, 25, 40, 20)), second(wxRect(25, 50, 40, 20));
            first.m_nObjectID = 4;
            first.m_nContainerID = 2;
            second.m_nObjectID = 5;
            second.m_nContainerID = 2;
            second.m_bLocked = true;
            for (CWebForm* form : {&outer, &inner})
                form->m_strBackgroundImage.clear();
            // The order of this list is the order on the page; the checks below expect the outer
            // form at index 0 and the inner one at index 1.
            ASSERT_TRUE(testutil::WriteFileBytes(
                path, WriteOldFormProject(doc, version, {&outer, &inner, &plain, &first, &second})));
        }
        CBriselDoc doc;
        wxString error;
        ASSERT_TRUE(doc.OpenProject(path, error)) << error;
        ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
        CBriselPageItem* item = doc.m_arrPageItems[0];
        ASSERT_EQ(item->m_Page.m_arrObjects.size(), 5u);
        CWebForm* outer = wxDynamicCast(item->m_Page.m_arrObjects[0], CWebForm);
        CWebForm* inner = wxDynamicCast(item->m_Page.m_arrObjects[1], CWebForm);
        // Either pointer is null if its record did not come back as a form.
        ASSERT_TRUE(outer && inner);
        EXPECT_EQ(outer->m_arrChildIDs, (std::vector<int>{2, 3}));
        EXPECT_EQ(inner->m_arrChildIDs, (std::vector<int>{4, 5}));
        EXPECT_EQ(outer->m_strFormName, "outer_form");
        EXPECT_EQ(outer->m_strBCC, "bcc@example.org");
        // Below the gate the file has no such item, so the form must keep what its constructor
        // set. Comparing with a new CWebForm follows a later change of that default: version 119
        // expects the default, 120 the written 1.
        EXPECT_EQ(outer->m_nCSVSeparator, version >= 120 ? 1 : CWebForm().m_nCSVSeparator);
        EXPECT_EQ(outer->m_strUploadMaxSize, version >= 120 ? "5000" : CWebForm().m_strUploadMaxSize);
        EXPECT_EQ(outer->m_bIncludeIPAddress, version >= 191 ? false : CWebForm().m_bIncludeIPAddress);
        // Unlike the checks above, the value for older versions is spelled out here, so a new
        // default for the mail engine or host has to be entered by hand.
        EXPECT_EQ(outer->m_nMailEngine, version >= 290 ? 4 : 0);
        EXPECT_EQ(outer->m_strSMTPHost, version >= 290 ? "smtp.example.org" : "");
        for (int id = 2; id <= 5; ++id)
            EXPECT_NE(doc.GetObjectFromID(item, id), nullptr) << id;
        // Object 5 is the last record in the list, so its lock flag also shows that the records
        // before it took neither too many items nor too few.
        EXPECT_TRUE(doc.GetObjectFromID(item, 5)->m_bLocked);
        // Saved again it is a project of today's version that repeats itself.
        testutil::CTempDir dir;
        ASSERT_TRUE(doc.SaveProject(dir.File("now.brs"), error)) << error;
        CBriselDoc again;
        ASSERT_TRUE(again.OpenProject(dir.File("now.brs"), error)) << error;
        // The two new saves are compared with each other and not with the fixture, whose bytes are
        // in the old layout.
        ASSERT_TRUE(again.SaveProject(dir.File("again.brs"), error)) << error;
        EXPECT_TRUE(FileBytes(dir.File("again.brs")) == FileBytes(dir.File("now.brs")));
    }
}
