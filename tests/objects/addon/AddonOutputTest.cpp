// What an add-on writes: its body, head, scripts and body-end code with the
// values' forms, the placeholders and "$CALC$(...)", the collection
// templates, its links and assets, the files beside the page and the
// script modules, and the bounds that keep a package's templates from
// running away or writing outside the page's folder.
#include "AddonTestSupport.h"

#include "core/PageBuffer.h"

#include <gtest/gtest.h>

#include <wx/base64.h>
#include <wx/dir.h>

using addontest::CAddonSite;

namespace
{
wxString B64(const wxString& text)
{
    // Encodes the UTF-8 bytes, and the length is counted in bytes, so text with accents is not cut
    // short.
    const wxScopedCharBuffer bytes = text.utf8_str();
    return wxBase64Encode(bytes.data(), bytes.length());
}

wxString Escaped(const wxString& text)
{
    wxString s = text;
    // The ampersand has to go first; replaced later, it would turn a finished "&quot;" into
    // "&amp;quot;".
    s.Replace("&", "&amp;");
    s.Replace("\"", "&quot;");
    s.Replace("<", "&lt;");
    s.Replace(">", "&gt;");
    return s;
}

// A PROPERTY element.
wxString Prop(const wxString& variable, int type, const wxString& value = wxString(), const wxString& extra = wxString(),
              const wxString& children = wxString())
{
    // The variable serves as the name too. Variable and value are escaped here, but extra and
    // children go in as they are, so the caller must pass finished XML. Prop("$V$", 3) ends in
    // value="" and closes itself, since it has no children.
    wxString xml = wxString::Format("<PROPERTY name=\"%s\" variable=\"%s\" type=\"%d\" value=\"%s\" %s",
                                    Escaped(variable), Escaped(variable), type, Escaped(value), extra);
    return children.empty() ? xml + "/>" : xml + ">" + children + "</PROPERTY>";
}

// A definition whose body is body (Base64) with the properties given.
wxString Definition(const wxString& body, const wxString& properties, const wxString& more = wxString(),
                    const wxString& root = "usediv=\"1\"")
{
    // The body is encoded here, while more is inserted unchanged between the body and the
    // properties and has to bring its own tags and encoding.
    return "<extension " + root + "><HTML_BODY>" + B64(body) + "</HTML_BODY>" + more +
           "<PROPERTIES><CATEGORY name=\"C\">" + properties + "</CATEGORY></PROPERTIES></extension>";
}

wxString Body(CWebAddon& addon)
{
    // False asks for the published form, not the one shown at design time.
    return addon.GetHTMLCode(false);
}

wxString ReadText(const wxString& path)
{
    // Text that is not valid UTF-8 would come back empty, so files in another encoding have to be
    // compared as bytes.
    const std::vector<unsigned char> bytes = testutil::FileBytes(path);
    return wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
} // namespace

TEST(AddonOutput, EveryTypeWritesItsFormInTheBodyAndInOtherSections)
{
    // The folder for png files depends on the settings, so the expected paths are built from it
    // instead of being written out.
    const wxString images = CBriselApp::GetPublishSubFolder("logo.png");
    ASSERT_FALSE(images.empty()) << "png files have a publish folder";
    struct SCase
    {
        wxString property;
        wxString stored; // "" leaves the default
        // What the body must hold, followed by what another section, here the head, must hold.
        wxString body;
        wxString other;
    };
    // The colour type selects the prefix: 1 gives "0x", "2 " with its trailing space gives none,
    // and a missing type keeps "#". A size of 10 is written as 13 in the body (10 * 96 / 72 is
    // 13.3) but stays 10 in the head. For options, the text before "~" is stored and the text
    // after it is written, so "Large" gives "20px", while "Huge" matches no option and passes
    // through.
    const SCase cases[] = {
        {Prop("$V$", 1, "#FF0000", "colortype=\"1\""), "", "0xFF0000", "0xFF0000"},
        {Prop("$V$", 1, "#FF0000", "colortype=\"2 \""), "", "FF0000", "FF0000"},
        {Prop("$V$", 1, "#FF0000"), "", "#FF0000", "#FF0000"},
        {Prop("$V$", 5, "10"), "", "13", "10"},
        {Prop("$V$", 3, "", "publishtoimages=\"1\""), "/data/pics/logo.png", "./" + images + "/logo.png",
         "./" + images + "/logo.png"},
        {Prop("$V$", 3, "", "publishtofolder=\"media\""), "/data/pics/logo.png", "./media/logo.png", "./media/logo.png"},
        {Prop("$V$", 3), "/data/pics/logo.png", "logo.png", "logo.png"},
        // A folder that leaves the page's folder is not written.
        {Prop("$V$", 3, "", "publishtofolder=\"../../up\""), "/data/pics/logo.png", "logo.png", "logo.png"},
        // An address stays an address.
        {Prop("$V$", 3), "https://example.com/a.png", "https://example.com/a.png", "https://example.com/a.png"},
        {Prop("$V$", 7, "", "options=\"Small~12px|Large~20px\""), "Large", "20px", "20px"},
        {Prop("$V$", 7, "", "options=\"Small~12px|Large~20px\""), "Huge", "Huge", "Huge"},
        {Prop("$V$", 0, "true"), "", "true", "true"},
        {Prop("$V$", 10, "5"), "", "5", "5"},
        {Prop("$V$", 11, "kept"), "", "kept", "kept"},
        {Prop("$V$", 2, "a \"b\" <c>"), "", "a \"b\" <c>", "a \"b\" <c>"},
    };
    int n = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.property.utf8_string());
        // Every round installs under a new name, so no round can pick up the definition of an
        // earlier one.
        const wxString name = wxString::Format("types%d.xmz", n++);
        // The brackets and braces around the placeholder show any stray character before or after
        // the value, and tell the two sections apart.
        addontest::InstallDefinition(name, Definition("[$V$]", c.property,
                                                      "<HTML_HEAD>" + B64("{$V$}") + "</HTML_HEAD>"));
        CAddonSite site(name);
        ASSERT_TRUE(site.bound);
        if (!c.stored.empty())
            site.addon->StoreVariable("$V$", c.stored);
        EXPECT_EQ("[" + c.body + "]", Body(*site.addon));
        EXPECT_EQ("{" + c.other + "}", site.addon->GetHeaderHTML());
    }
    // At design time a file is its full path.
    addontest::InstallDefinition("design.xmz", Definition("[$V$]", Prop("$V$", 3)));
    CAddonSite design("design.xmz");
    design.addon->StoreVariable("$V$", "/data/pics/logo.png");
    EXPECT_EQ("[/data/pics/logo.png]", design.addon->GetHTMLCode(true));
}

TEST(AddonOutput, PlaceholdersAndCalculationsByTheSectionsThatTakeThem)
{
    // The width is 110, so (110-10)/3 gives 33, and 7/2 gives 3: results are cut to whole numbers.
    // The incomplete "1+" counts as 0, which together with the x after it makes "0x". The last one
    // has no closing bracket and is left as it stands.
    const wxString sections = "<HTML_HEAD>" + B64("w:$CALC$(($WIDTH$-10)/3)px; h:$HEIGHT$ id:$ID$ e:$CALC$(7/2); "
                                                  "bad:$CALC$(1+)x; open:$CALC$(3") +
                              "</HTML_HEAD><HTML_TAIL>" + B64("<?php $x = '$ID$ $V$'; ?>") +
                              "</HTML_TAIL><SCRIPT_DOCREADY>" + B64("var id = '$ID$', v = '$V$';") +
                              "</SCRIPT_DOCREADY><END_OF_BODY>" + B64("<p>$LEFT$,$TOP$</p>") + "</END_OF_BODY>";
    addontest::InstallDefinition("places.xmz", Definition("$LEFT$ $TOP$ $WIDTH$ $HEIGHT$ $ID$ $CALC$(1+1);",
                                                          Prop("$V$", 2, "value"), sections));
    CAddonSite site("places.xmz", wxRect(20, 30, 110, 60));
    CWebAddon& addon = *site.addon;
    // Set by hand because $ID$ is filled from this name, and so is the selector in the style sheet
    // below.
    addon.m_strID = "Extension1";
    EXPECT_EQ("20 30 110 60 Extension1 $CALC$(1+1);", Body(addon)) << "the body evaluates nothing";
    EXPECT_EQ("w:33px; h:60 id:Extension1 e:3; bad:0x; open:$CALC$(3", addon.GetHeaderHTML());
    EXPECT_EQ("<?php $x = '$ID$ value'; ?>", addon.GetStartofPageHTML()) << "start of page: values only";
    EXPECT_EQ("var id = 'Extension1', v = 'value';", addon.GetDocumentReadyScript());
    EXPECT_EQ("<p>20,30</p>", addon.GetEndOfBodyHTML());
    EXPECT_EQ("", addon.GetBeginOfBodyHTML()) << "a missing section";
    // The same section, asked for by its place in the page.
    EXPECT_EQ("<p>20,30</p>", addon.GetPageHtml(PageHtmlBeforeBodyEnd));
    // Margins narrow the box; without a div the generator fills them.
    addon.m_nMarginLeft = addon.m_nMarginRight = addon.m_nMarginTop = addon.m_nMarginBottom = 5;
    // Left and right margins of 5 each take the width from 110 to 100, top and bottom take the
    // height from 60 to 50. The position stays 20,30.
    EXPECT_EQ("20 30 100 50 Extension1 $CALC$(1+1);", Body(addon));
    // Zero means that the style sheet starts with this rule. It is there for the margins, and
    // without them nothing is written at all.
    EXPECT_EQ(0, addon.GetCSS().Find("#bz_Extension1{\r\n"));
    addon.m_nMarginLeft = addon.m_nMarginRight = addon.m_nMarginTop = addon.m_nMarginBottom = 0;
    EXPECT_EQ("", addon.GetCSS());
    addon.m_bUseDiv = false;
    // Without the div, $ID$ is still replaced while the four position and size placeholders stay
    // in the text.
    EXPECT_EQ("$LEFT$ $TOP$ $WIDTH$ $HEIGHT$ Extension1 $CALC$(1+1);", Body(addon));
}

TEST(AddonOutput, SectionsThatAreNoBase64AreWrittenAsTheyStand)
{
    // Line breaks, "=" and a comment line stay as written.
    const wxString script = "var x = 1;\n// note\nvar y = x + 1;";
    addontest::InstallDefinition("plaintext.xmz", "<extension><SCRIPT_DOCREADY>" + Escaped(script) +
                                                  wxString::FromUTF8("</SCRIPT_DOCREADY><HTML_HEAD>\u00e9t\u00e9 $ID$</HTML_HEAD></extension>"));
    CAddonSite site("plaintext.xmz");
    // A section in plain text has its placeholders filled as well, so $ID$ becomes E.
    site.addon->m_strID = "E";
    EXPECT_EQ(script, site.addon->GetDocumentReadyScript());
    EXPECT_EQ(wxString::FromUTF8("\u00e9t\u00e9 E"), site.addon->GetHeaderHTML()) << "a UTF-8 definition reads as UTF-8";
}

TEST(AddonOutput, CollectionTemplatesWriteTheirMarkup)
{
    // TITLE is used twice on purpose, once in an attribute and once as text, because the two are
    // escaped differently. The template for ITEM is not applied anywhere, so "never" must not show
    // up.
    const wxString list = "<xsl:stylesheet><xsl:template match=\"/\"><ul><xsl:for-each select=\"DATASET/ITEM\">"
                          "<li class=\"item-{TITLE}\"><xsl:value-of select=\"TITLE\"/></li></xsl:for-each></ul>"
                          "</xsl:template><xsl:template match=\"ITEM\"><b>never</b></xsl:template></xsl:stylesheet>";
    const wxString fields = "<ITEM propertyname=\"Title\" elementname=\"TITLE\" type=\"2\"/>"
                            "<ITEM propertyname=\"Link\" elementname=\"LINK\" type=\"8\"/>"
                            "<ITEM propertyname=\"Photo\" elementname=\"PHOTO\" type=\"3\" publishtoimages=\"1\"/>"
                            "<ITEM propertyname=\"Pic\" elementname=\"PIC\" type=\"3\" publishtofolder=\"gallery\"/>";
    // The selects "x" and "y" match no element in the data, yet both loops run: they walk the ITEM
    // children of the current element. Upper-case tags are recognised and written in lower case,
    // and the div around it all, being the root, is not written.
    const wxString positions = "<div><xsl:for-each select=\"x\"><xsl:value-of select=\"position()-1\"/>"
                               "<xsl:for-each select=\"y\"><i/></xsl:for-each><xsl:value-of select=\"position()-1\"/>"
                               "<xsl:text>,</xsl:text></xsl:for-each>"
                               "<XSL:VALUE-OF select=\"position()-1\"/><BR/><IMG src=\"{A}-{B}\"/>"
                               "<xsl:if test=\"TITLE\">no context</xsl:if></div>";
    // This template calls itself with no condition to end it, so it stops only if the writer
    // limits the depth.
    const wxString recursive = "<div><xsl:template name=\"loop\"><xsl:text>x</xsl:text>"
                               "<xsl:call-template name=\"loop\"/></xsl:template>"
                               "<xsl:call-template name=\"loop\"/></div>";
    // The ITEM template writes its own link and then applies itself to the items below, so a
    // parent comes out before its children.
    const wxString menu = "<div><xsl:template match=\"/\"><xsl:apply-templates select=\"MENU/ITEM\"/></xsl:template>"
                          "<xsl:template match=\"ITEM\"><a href=\"{URL}\"><xsl:value-of select=\"TITLE\"/></a>"
                          "<xsl:apply-templates select=\"ITEM\"/></xsl:template></div>";
    // Three templates are given as Base64 and $P$ as escaped text, so both forms are read. The
    // bars let one body carry all four results.
    addontest::InstallDefinition(
        "lists.xmz",
        Definition("$D$|$P$|$R$|$M$",
                   Prop("$D$", 9, "", "gallerytemplate=\"" + B64(list) + "\"", fields) +
                       Prop("$P$", 9, "", "gallerytemplate=\"" + Escaped(positions) + "\"", fields) +
                       Prop("$R$", 6, "", "gallerytemplate=\"" + B64(recursive) + "\"") +
                       Prop("$M$", 12, "", "menutype=\"1\" gallerytemplate=\"" + B64(menu) + "\"")));
    CAddonSite site("lists.xmz");
    CWebAddon& addon = *site.addon;
    addon.StoreVariable("$D$", "<DATASET><ITEM><TITLE>A</TITLE></ITEM><ITEM><TITLE>24\" B</TITLE></ITEM></DATASET>");
    // The first ITEM prints 0, one <i> for each of its two children, then 0 again. NOTE prints
    // nothing but still counts as a position, so the last ITEM prints 2 twice. After the loop
    // there is no position, and 0-1 gives -1.
    addon.StoreVariable("$P$", "<DATASET><ITEM><ITEM/><ITEM/></ITEM><NOTE/><ITEM/></DATASET>");
    addon.StoreVariable("$R$", "<GALLERY/>");
    addon.StoreVariable("$M$", "<MENU><ITEM><TITLE>T</TITLE><URL>u1</URL><ITEM><TITLE>S</TITLE><URL>u2</URL>"
                               "</ITEM></ITEM></MENU>");
    // The null character switches off wxSplit's escape character, so a backslash in the output
    // would not hide a separator.
    const wxArrayString parts = wxSplit(Body(addon), '|', '\0');
    ASSERT_EQ(4u, parts.GetCount());
    EXPECT_EQ("<ul><li class=\"item-A\" >A</li>\r\n<li class=\"item-24&quot; B\" >24\" B</li>\r\n</ul>\r\n",
              parts[0])
        << "attributes escaped, text as it stands, no end tag for the templates";
    EXPECT_EQ("0<i></i>\r\n<i></i>\r\n0,22,-1<br>\r\n<img src=\"{A}-{B}\" >\r\n", parts[1])
        << "each loop keeps its own position; void elements have no end tag";
    EXPECT_LT(parts[2].length(), 100u) << "a template calling itself stops";
    EXPECT_EQ("<a href=\"u1\" >T</a>\r\n<a href=\"u2\" >S</a>\r\n", parts[3]);
}

TEST(AddonOutput, ACollectionHoldingItsOwnVariableStops)
{
    // The template writes the variable two times for each time it is replaced, so the text would
    // double with every pass: ten passes would make 1024 copies. The length limit is what ends it.
    addontest::InstallDefinition("self.xmz", Definition("$G$", Prop("$G$", 6, "", "gallerytemplate=\"" +
                                                                                   Escaped("<d><xsl:text>$G$$G$</xsl:text></d>") + "\"")));
    CAddonSite site("self.xmz");
    site.addon->StoreVariable("$G$", "<GALLERY><IMAGE><TITLE>$G$</TITLE></IMAGE></GALLERY>");
    const wxString body = Body(*site.addon);
    EXPECT_LT(body.length(), CWebAddon::MaximumExpandedLength);
}

TEST(AddonOutput, LinksAndAssetsAreNumberedInWalkOrderAndReplacedOneByOne)
{
    // The order of these two fields matters less than their types: 8 is counted among the links
    // and 3 among the assets.
    const wxString fields = "<ITEM elementname=\"L\" type=\"8\"/><ITEM elementname=\"F\" type=\"3\"/>";
    addontest::InstallDefinition(
        "links.xmz",
        "<extension><PROPERTIES><CATEGORY name=\"A\">" + Prop("$L$", 8, "default-link") +
            Prop("$D$", 9, "", "", fields) + Prop("$M$", 12, "<MENU><ITEM><URL>x</URL></ITEM></MENU>", "menutype=\"1\"") +
            Prop("$F$", 3) + Prop("$G$", 6) + "</CATEGORY><CATEGORY name=\"B\">" + Prop("$L2$", 8, "second") +
            Prop("$N$", 12, "", "menutype=\"0\"") + "</CATEGORY></PROPERTIES></extension>");
    CAddonSite site("links.xmz");
    CWebAddon& addon = *site.addon;
    // The two are the defaults of $L$ and $L2$. $M$ has a default menu with a link in it, but that
    // does not count until a menu is stored.
    EXPECT_EQ(2, addon.GetURLCount()) << "a menu with nothing stored has no links";
    addon.StoreVariable("$D$", "<DATASET><ITEM><L>d1</L><F>f1</F></ITEM><ITEM><L>d2</L></ITEM></DATASET>");
    // The menu type decides how deep the walk goes. $M$ has type 1 and gives m1, m1a and the empty
    // link of the third item; $N$ below has type 0 and gives n1 but not the nested link.
    addon.StoreVariable("$M$", "<MENU><ITEM><URL>m1</URL><ITEM><URL>m1a</URL></ITEM><ITEM><URL></URL></ITEM></ITEM>"
                               "</MENU>");
    addon.StoreVariable("$N$", "<MENU><ITEM><URL>n1</URL><ITEM><URL>nested</URL></ITEM></ITEM></MENU>");
    // The NOTE is passed over, while the IMAGE without a file name keeps a number of its own with
    // an empty name.
    addon.StoreVariable("$G$", "<GALLERY><IMAGE><FILENAME>g1</FILENAME></IMAGE><NOTE/><IMAGE/>"
                               "<IMAGE><FILENAME>g3</FILENAME></IMAGE></GALLERY>");
    const wxString links[] = {"default-link", "d1", "d2", "m1", "m1a", "", "second", "n1"};
    // The numbers run through the properties in the order of the definition: 0 for $L$, 1 and 2
    // for $D$, 3 to 5 for $M$, 6 for $L2$ and 7 for $N$.
    ASSERT_EQ(8, addon.GetURLCount());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(links[i], addon.GetURL(i)) << i;
    // One past the last link gives an empty string.
    EXPECT_EQ("", addon.GetURL(8));
    const wxString menuBefore = addon.m_Variables["$N$"];
    wxString changed = "changed";
    // Number 4 is m1a, in the middle of $M$. The neighbours 3, 5 and 6 are read again to show that
    // the count did not shift.
    addon.SetURL(4, changed);
    EXPECT_EQ("changed", addon.GetURL(4));
    EXPECT_EQ("m1", addon.GetURL(3));
    EXPECT_EQ("", addon.GetURL(5));
    EXPECT_EQ("second", addon.GetURL(6));
    EXPECT_EQ(menuBefore, addon.m_Variables["$N$"]) << "other values byte for byte";
    addon.SetURL(0, changed);
    // $L$ had its default and nothing stored; setting the link stores a value of its own.
    EXPECT_EQ("changed", addon.m_Variables["$L$"]);

    // Assets: data-set files, the file (empty counts), the image list's pictures.
    const wxString assets[] = {"f1", "", "", "g1", "", "g3"};
    // In order: f1, the second record without an F element, the empty $F$, then the three images.
    // Entries without a file still count, so the numbers do not move when one is filled in.
    ASSERT_EQ(6, addon.GetAssetCount());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(assets[i], addon.GetAssetFileName(i)) << i;
    addon.SetModifiedAssets(false);
    wxString renamed = "/new/f2.png";
    // Asset 1 is the second record, which has no F element yet, so one has to be created for it.
    addon.SetAssetFileName(1, renamed);
    EXPECT_TRUE(addon.m_bAssetsModified);
    EXPECT_NE(wxNOT_FOUND, addon.m_Variables["$D$"].Find("<F>/new/f2.png</F>"));
    // A changed collection is written out anew with an XML declaration that the stored text did
    // not have.
    EXPECT_EQ(0, addon.m_Variables["$D$"].Find("<?xml"));
}

TEST(AddonOutput, FilesAreWrittenBelowThePageFolderOnlyAndOnlyWhenChosen)
{
    testutil::CTempDir pictures;
    const wxString chosen = pictures.File("chosen.png");
    // This file exists and could be copied. It serves as the default of $S$ and is not stored as a
    // value, which is the difference the check on secret.txt relies on.
    const wxString defaulted = pictures.File("secret.txt");
    ASSERT_TRUE(testutil::WriteFileBytes(chosen, {1, 2, 3}));
    ASSERT_TRUE(testutil::WriteFileBytes(defaulted, {9}));
    // One entry for each rule: nested folders, a folder that climbs out, an absolute folder, a
    // file name with a path, a name taken from a property, content that is no Base64, and text in
    // Latin-1.
    const wxString files =
        "<FILES><FOLDER name=\"a\"><FOLDER name=\"b\"><FILE filename=\"inner.txt\" process_file=\"1\">" +
        B64(wxString::FromUTF8("caf\u00e9 $T$ $ID$")) + "</FILE></FOLDER></FOLDER>" + "<FOLDER name=\"../out\"><FILE filename=\"x.txt\">" +
        B64("x") + "</FILE></FOLDER>" + "<FOLDER name=\"/abs\"><FILE filename=\"y.txt\">" + B64("y") +
        "</FILE></FOLDER>" + "<FILE filename=\"../../z.txt\">" + B64("z") + "</FILE>" +
        "<FILE filename=\"$F$\">" + B64("named") + "</FILE>" + "<FILE filename=\"bad.txt\">not base64!</FILE>" +
        "<FILE filename=\"latin.txt\" process_file=\"1\">" + wxBase64Encode("\xe9t\xe9 $T$", 7) + "</FILE></FILES>";
    addontest::InstallDefinition(
        "files.xmz", "<extension>" + files + "<PROPERTIES><CATEGORY name=\"A\">" + Prop("$T$", 2, wxString::FromUTF8("v\u00e4lue")) +
                         Prop("$F$", 3, "", "publishtofolder=\"media/big\"") +
                         Prop("$S$", 3, defaulted) + "</CATEGORY></PROPERTIES></extension>");
    CAddonSite site("files.xmz");
    CWebAddon& addon = *site.addon;
    addon.StoreVariable("$F$", chosen);
    testutil::CTempDir out;
    // The page gets a folder inside the temporary one, so a file written one level too high still
    // lands where the test can look for it.
    const wxString page = out.File("page");
    wxFileName::Mkdir(page);
    wxString folder = page;

    addon.SetModifiedAssets(false);
    // True asks for changed files only, and the flag was cleared just before. This call has to
    // come first, while the folder is still empty.
    EXPECT_TRUE(addon.CopyObjectSpecificFiles(folder, true));
    EXPECT_FALSE(wxDirExists(page + "/a")) << "nothing changed: nothing written";

    EXPECT_TRUE(addon.CopyObjectSpecificFiles(folder, false));
    // With process_file set, the property's value is filled in, but $ID$ stays: files do not take
    // the object's own placeholders.
    EXPECT_EQ(wxString::FromUTF8("caf\u00e9 v\u00e4lue $ID$"), ReadText(page + "/a/b/inner.txt"));
    EXPECT_TRUE(wxFileExists(page + "/z.txt")) << "a file's name is its last part";
    EXPECT_FALSE(wxFileExists(out.File("z.txt")));
    EXPECT_FALSE(wxFileExists(out.File("out/x.txt")));
    EXPECT_FALSE(wxDirExists(page + "/abs"));
    EXPECT_FALSE(wxFileExists("/abs/y.txt"));
    // $F$ publishes to media/big, yet as a file name it is cut to its last part, so this entry
    // lands directly in the page's folder. The chosen picture itself goes to media/big, as checked
    // below.
    EXPECT_TRUE(wxFileExists(page + "/chosen.png")) << "a file named by a property";
    EXPECT_FALSE(wxFileExists(page + "/bad.txt"));
    EXPECT_TRUE(wxFileExists(page + "/media/big/chosen.png"));
    EXPECT_FALSE(wxFileExists(page + "/secret.txt")) << "a definition's default is never published";
    // Compared as bytes because Latin-1 text is not valid UTF-8. The value's "ä" must appear as
    // the single byte E4, so the inserted text follows the encoding of the file.
    const std::vector<unsigned char> latin = testutil::FileBytes(page + "/latin.txt");
    EXPECT_EQ(std::string("\xe9t\xe9 v\xe4lue"), std::string(latin.begin(), latin.end())) << "written back as read";
}

TEST(AddonOutput, ScriptModulesAreMappedAndOnlyPlainNamesIncluded)
{
    // The old 1.4.2 name is mapped to 1.11.2, and the old fade effect to its newer name. The names
    // with a path or a quote are dropped, the last MODULE adds nothing new, and NOTE is not a
    // module.
    addontest::InstallDefinition("modules.xmz",
                                 "<extension><JQUERY><MODULE>jquery-1.4.2.min.js</MODULE>"
                                 "<MODULE>jquery.effects.fade.min.js</MODULE><MODULE>JQUERY-1.9.1.min.js</MODULE>"
                                 "<MODULE>jquery.ui.effect-blind.min.js</MODULE><MODULE>../../etc/x.js</MODULE>"
                                 "<MODULE>a\" onload=\"x.js</MODULE><MODULE>jquery-1.9.1.min.js</MODULE>"
                                 "<NOTE>other.js</NOTE></JQUERY></extension>");
    CAddonSite site("modules.xmz");
    wxArrayString files;
    // The list already holds the library that the first module is mapped to, so a second entry for
    // it would show up in the count.
    files.Add("jquery-1.11.2.min.js");
    site.addon->IncludeResource(files);
    const wxString expected[] = {"jquery-1.11.2.min.js", "jquery.ui.effect-fade.min.js", "JQUERY-1.9.1.min.js",
                                 "jquery.ui.effect-blind.min.js"};
    // Four files remain, in the order in which they were first met. The count is asserted because
    // the loop below reads four elements.
    ASSERT_EQ(4u, files.GetCount()) << wxJoin(files, ' ');
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(expected[i], files[i]);
    EXPECT_EQ("", site.addon->GetTheme());
}
