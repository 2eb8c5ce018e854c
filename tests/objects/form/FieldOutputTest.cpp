// What the form fields publish: the element, its style rule and the
// validation in each mode, as exact texts for the common settings, and as
// scripts that still parse when names and messages are hostile.
#include "common/TestHelpers.h"
#include "FieldKinds.h"
#include "tests/html/SiteOperationsHelpers.h"

#include "core/ColorHelpers.h"
#include "objects/form/FieldSupport.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <gtest/gtest.h>

using namespace fieldtest;

// A first pass checks a box with almost everything at its defaults, a second one awkward settings
// on the same object. The $LEFT$ style marks are expected unchanged, since GetHTMLCode leaves them
// in its text.
TEST(FieldOutput, NewEditboxElementAndRule)
{
    CFieldPage page;
    CWebEditbox* box = page.Add(new CWebEditbox(wxRect(0, 0, 100, 20)), 1, "Editbox1");
    box->m_colText = *wxBLACK;
    box->m_colFill = *wxWHITE;
    EXPECT_EQ(box->GetHTMLCode(false),
              "<input type=\"text\" id=\"Editbox1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;"
              "height:$HEIGHT$px;line-height:$HEIGHT$px;z-index:$Z_INDEX$;\" name=\"Editbox1\" value=\"\">");
    // The test never set m_name: GetHTMLCode filled it from the id and left it on the object, so
    // this check has to follow that call.
    EXPECT_EQ(box->m_name, "Editbox1");
    const wxString css = box->GetCSS();
    EXPECT_TRUE(css.StartsWith("#Editbox1\r\n{\r\n   border: 1px #C0C0C0 solid;\r\n")) << css;
    EXPECT_TRUE(css.Contains("   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n")) << css;
    EXPECT_TRUE(css.Contains("   font-size: 13px;\r\n")) << css;
    EXPECT_TRUE(css.Contains("   text-align: left;\r\n   vertical-align: middle;\r\n}\r\n")) << css;
    EXPECT_TRUE(css.Contains("   padding: 0px 0px 0px 0px;\r\n")) << "the browser's own padding is undone: " << css;

    box->m_value = "a\"b";
    // Two characters are typed, but an access key is one, so the x is dropped and the quote is
    // escaped.
    box->m_accessKey = "\"x";
    // 20 is not a known input type, and the element falls back to text.
    box->m_inputType = 20;
    box->m_readOnly = box->m_disabled = true;
    box->m_bVisible = false;
    const wxString html = box->GetHTMLCode(false);
    EXPECT_TRUE(html.Contains("value=\"a&quot;b\"")) << html;
    EXPECT_TRUE(html.Contains("accesskey=\"&quot;\"")) << "one character, made safe: " << html;
    EXPECT_TRUE(html.Contains("type=\"text\"")) << html;
    EXPECT_TRUE(html.Contains(" readonly disabled")) << html;
    EXPECT_TRUE(html.Contains("visibility:hidden;z-index:$Z_INDEX$;")) << html;
}

// The pieces every field's rule is built from, at the edges of their values.
TEST(FieldOutput, RulePiecesAtTheirEdges)
{
    using namespace FieldSupport;
    // Two upper-case digits per channel, with a leading zero: without it 0x0A would give one digit
    // and a colour one digit short.
    EXPECT_EQ(Hex(wxColour(0x0A, 0xB0, 0xFF)), "#0AB0FF");
    EXPECT_EQ(Hex(wxColour(0, 0, 0)), "#000000");
    // A default-constructed wxColour is not a valid colour, and it has to come out as black.
    EXPECT_EQ(Hex(wxColour()), "#000000");
    // Widths are written as they are, negative or at the top of the int range, without clamping.
    EXPECT_TRUE(BorderCss(-3, wxColour(255, 255, 255), 0).StartsWith("   border: -3px #FFFFFF "));
    EXPECT_TRUE(BorderCss(2147483647, *wxRED, 0).StartsWith("   border: 2147483647px #FF0000 "));
    EXPECT_TRUE(BorderCss(1, *wxRED, 0).EndsWith(";\r\n"));
    EXPECT_EQ(RadiusCss(0), "");
    EXPECT_EQ(RadiusCss(-5), "   -moz-border-radius: -5px;\r\n   -webkit-border-radius: -5px;\r\n"
                             "   border-radius: -5px;\r\n");
    CWebEditbox box(wxRect(0, 0, 10, 10));
    // Four zeros give no line at all. The zero padding line in the new edit box's rule above
    // therefore does not come from this helper.
    box.m_nPaddingTop = box.m_nPaddingRight = box.m_nPaddingBottom = box.m_nPaddingLeft = 0;
    EXPECT_EQ(PaddingCss(box), "");
    box.m_nPaddingTop = -1;
    box.m_nPaddingRight = 2;
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would not
    // be an int constant. Once one side is set, the four are written in the order top, right,
    // bottom, left, with the untouched bottom as 0px.
    box.m_nPaddingLeft = -2147483647 - 1;
    EXPECT_EQ(PaddingCss(box), "   padding: -1px 2px 0px -2147483648px;\r\n");
    EXPECT_EQ(GetFontWeightCSS(true, false), "   font-weight: bold;\r\n");
    EXPECT_EQ(GetFontWeightCSS(false, false), "   font-weight: normal;\r\n");
    // With true as second argument the text is meant for a style attribute: no indent, no blank
    // and no line end.
    EXPECT_EQ(GetFontWeightCSS(true, true), "font-weight:bold;");
    EXPECT_EQ(GetFontWeightCSS(false, true), "font-weight:normal;");
}

// Without a validation mode set, the checks go into the form's function through GetValidateHTML.
// The script finds the field by its id, Name, while the message to the visitor uses its field
// name, name.
TEST(FieldOutput, EditboxClassicChecks)
{
    CFieldPage page;
    CWebEditbox* box = page.Add(new CWebEditbox, 5, "Name");
    box->m_name = "name";
    EXPECT_TRUE(box->GetValidateHTML().empty()) << "no constraint, nothing required";

    box->m_dataType = 1;
    box->m_allowDigits = box->m_allowOther = true;
    box->m_otherChars = ".,";
    box->m_required = true;
    box->m_minChars = "2";
    // The order matters, as the first failing check returns. The pattern ends in a star and so
    // accepts an empty value, which then reaches the required check: 7a stops at the pattern, an
    // empty box at the second check, and 7 at the length check because 1 < 2.
    EXPECT_EQ(box->GetValidateHTML(),
              "   regexp = /^[0-9-.,]*$/;\r\n"
              "   if (!regexp.test(theForm.Name.value))\r\n"
              "   {\r\n      alert(\"Please enter only digit and \\\"" ".,\\\" characters in the \\\"name\\\" field.\");\r\n"
              "      theForm.Name.focus();\r\n      return false;\r\n   }\r\n"
              "   if (theForm.Name.value == \"\")\r\n"
              "   {\r\n      alert(\"Please enter a value for the \\\"name\\\" field.\");\r\n"
              "      theForm.Name.focus();\r\n      return false;\r\n   }\r\n"
              "   if (theForm.Name.value.length < 2)\r\n"
              "   {\r\n      alert(\"Please enter at least 2 characters in the \\\"name\\\" field.\");\r\n"
              "      theForm.Name.focus();\r\n      return false;\r\n   }\r\n");

    // No class chosen: letters, and the choice stays on the object.
    CWebEditbox* plain = page.Add(new CWebEditbox, 6, "Plain");
    plain->m_dataType = 1;
    EXPECT_TRUE(plain->GetValidateHTML().Contains("regexp = /^[A-Za-z]*$/;")) << plain->GetValidateHTML();
    EXPECT_TRUE(plain->m_allowLetters);

    // Comparisons, and typed values that are not numbers become strings.
    CWebEditbox* number = page.Add(new CWebEditbox, 7, "Age");
    // Type 2 is a number and operator 1 is less than. An empty box passes the comparison, because
    // filling it in is a matter for the required check.
    number->m_dataType = 2;
    number->m_compareOp1 = 1;
    number->m_compareValue1 = "10";
    EXPECT_TRUE(number->GetValidateHTML().Contains("   if (theForm.Age.value != \"\" && !(theForm.Age.value < 10))\r\n"))
        << number->GetValidateHTML();
    // Text that is no number is put in quotes, so its bracket stays inside a string and cannot
    // close the condition.
    number->m_compareValue1 = "1);alert(1";
    EXPECT_TRUE(number->GetValidateHTML().Contains("theForm.Age.value < \"1);alert(1\"")) << number->GetValidateHTML();

    // Two fields naming each other: only the later one checks.
    CWebEditbox* a = page.Add(new CWebEditbox, 3, "A");
    // The hyphen decides how the script reaches the field: theForm.B-2 would be read as a
    // subtraction, so the name goes through elements instead, while A can use the dot.
    CWebEditbox* b = page.Add(new CWebEditbox, 9, "B-2");
    a->m_matchId = 9;
    b->m_matchId = 3;
    EXPECT_TRUE(a->GetValidateHTML().empty());
    EXPECT_EQ(b->GetValidateHTML(), "   if (theForm.elements[\"B-2\"].value != theForm.A.value)\r\n   {\r\n"
                                    "      alert(\"Values must be identical\");\r\n"
                                    "      theForm.elements[\"B-2\"].focus();\r\n      return false;\r\n   }\r\n");
}

// The validation mode decides where the checks end up: 2 writes attributes for the browser and
// leaves both scripts empty, 1 writes a call into the page's ready script and no required
// attribute.
TEST(FieldOutput, EditboxHtml5AndPluginOutputs)
{
    CFieldPage page;
    CWebEditbox* box = page.Add(new CWebEditbox, 1, "Card");
    box->m_validationMode = 2;
    // This type's pattern asks for a 4, twelve digits and optionally three more, so 13 or 16
    // digits match.
    box->m_dataType = 9;
    box->m_required = true;
    const wxString html = box->GetHTMLCode(false);
    EXPECT_TRUE(html.Contains(" required pattern=\"4[0-9]{12}(?:[0-9]{3})?$\"")) << html;
    box->m_dataType = 2;
    box->m_compareValue2 = "99";
    EXPECT_TRUE(box->GetHTMLCode(false).Contains(" required max=\"99\"")) << box->GetHTMLCode(false);
    EXPECT_TRUE(box->GetValidateHTML().empty());
    EXPECT_TRUE(box->GetDocumentReadyScript().empty());

    box->m_validationMode = 1;
    box->m_dataType = 15;
    box->m_ajaxUrl = "'check.php'";
    // The message holds both kinds of quote and is written into a single-quoted string, where a
    // bare apostrophe would end it.
    box->m_errorMessage = "Don't \"go\"";
    const wxString script = box->GetDocumentReadyScript();
    EXPECT_TRUE(script.StartsWith("   $(\"#Card\").validate(\r\n   {\r\n      required: true,\r\n      type: 'ajax',\r\n"
                                  "      param: \"check.php\",\r\n"))
        << script;
    EXPECT_TRUE(script.EndsWith("      error_text: 'Don\\'t \\\"go\\\"'\r\n   });\r\n")) << script;
    EXPECT_FALSE(box->GetHTMLCode(false).Contains("required"));

    wxArrayString files;
    box->m_bubbleStyle.m_Effect = 2;
    // Called twice on one list, as two fields of a page would do. Five files remain, so the second
    // call added none again.
    box->IncludeResource(files);
    box->IncludeResource(files);
    EXPECT_EQ(files.size(), 5u);
}

TEST(FieldOutput, TextAreaElementAndBorrowedValidation)
{
    CFieldPage page;
    CWebTextArea* area = page.Add(new CWebTextArea, 4, "TextArea1");
    // Zero rows and columns are published as 1, the smallest number the attributes allow.
    area->m_rows = 0;
    area->m_cols = 0;
    EXPECT_EQ(area->GetHTMLCode(false),
              "<textarea name=\"TextArea1\" id=\"TextArea1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;"
              "width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_INDEX$;\" rows=\"1\" cols=\"1\"></textarea>");
    // The closing tag in the value must be escaped, or the text area would end there and the rest
    // would become part of the page.
    area->m_value = "<b>x</b></textarea><script>";
    EXPECT_TRUE(area->GetHTMLCode(false).Contains(">&lt;b&gt;x&lt;/b&gt;&lt;/textarea&gt;&lt;script&gt;</textarea>"))
        << area->GetHTMLCode(false);
    EXPECT_TRUE(area->GetCSS().EndsWith("   resize: none;\r\n}\r\n"));

    // The same settings on an edit box give the same scripts.
    CWebEditbox* box = page.Add(new CWebEditbox, 8, "Twin");
    // Id, name and object id are made equal to the edit box's, since they appear in the scripts
    // and would otherwise make the texts differ. Two objects then share id 8 on purpose.
    area->m_strID = "Twin";
    area->m_nObjectID = 8;
    area->m_fieldName = "msg";
    box->m_name = "msg";
    // Mode 0 fills the form's function and mode 1 the ready script; comparing both texts in both
    // modes also catches output in the wrong place.
    for (int mode : {0, 1})
    {
        area->m_validationMode = box->m_validationMode = mode;
        area->m_validationType = box->m_dataType = 1;
        area->m_allowDigits = box->m_allowDigits = true;
        area->m_required = box->m_required = true;
        area->m_validationMessage = box->m_errorMessage = "Say \"it\"";
        EXPECT_EQ(area->GetValidateHTML(), box->GetValidateHTML());
        EXPECT_EQ(area->GetDocumentReadyScript(), box->GetDocumentReadyScript());
    }
    EXPECT_FALSE(area->m_allowLetters) << "the temporary edit box's choice stays with it";
}

TEST(FieldOutput, ButtonElementsAndChecks)
{
    CFieldPage page;
    CWebButton* check = page.Add(new CWebButton(wxRect(0, 0, 20, 20), 0), 1, "Checkbox1");
    check->m_fieldName = "agree";
    check->m_stateOrType = 1;
    // The check box and the push button write their size as numbers, here 20px, where the edit box
    // leaves $WIDTH$ and $HEIGHT$ in the text. With no value set, on is published.
    EXPECT_EQ(check->GetHTMLCode(false),
              "<input type=\"checkbox\" id=\"Checkbox1\" name=\"agree\" value=\"on\" checked "
              "style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:20px;height:20px;margin:0;"
              "z-index:$Z_INDEX$;\">");
    CWebButton* push = page.Add(new CWebButton(wxRect(0, 0, 96, 25), 2), 2, "Button1");
    EXPECT_EQ(push->GetHTMLCode(false),
              "<input type=\"submit\" id=\"Button1\" value=\"Submit\" "
              "style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:96px;height:25px;z-index:$Z_INDEX$;\">");
    // Both numbers are out of range. GetHTMLCode brings them down to 2 and stores that in the
    // object, so 5 becomes 2, which is a reset button.
    push->m_stateOrType = 5;
    push->m_buttonKind = 7;
    EXPECT_TRUE(push->GetHTMLCode(false).StartsWith("<input type=\"reset\""));
    EXPECT_EQ(push->m_stateOrType, 2);
    EXPECT_EQ(push->m_buttonKind, 2);

    check->m_required = true;
    check->m_validationMessage = "Say \"yes\"";
    // The check box is found by its id, not by its field name agree.
    EXPECT_EQ(check->GetValidateHTML(), "   if (theForm.Checkbox1.checked != true)\r\n   {\r\n"
                                        "      alert(\"Say \\\"yes\\\"\");\r\n      return false;\r\n   }\r\n");
    // A radio group is found by its name, also when it is one button.
    CWebButton* radio = page.Add(new CWebButton(wxRect(0, 0, 20, 20), 1), 3, "RadioButton1");
    radio->m_required = true;
    // With no group name the field is silently left unchecked in the page, so GetValidationWarning
    // has to report it.
    EXPECT_TRUE(radio->GetValidateHTML().empty()) << "no group name: nothing to find";
    EXPECT_FALSE(radio->GetValidationWarning().empty());
    radio->m_fieldName = "ship-method";
    const wxString text = radio->GetValidateHTML();
    EXPECT_TRUE(text.Contains("var group = theForm.elements[\"ship-method\"];")) << text;
    // The browser's elements lookup gives a list for several buttons of one name but the element
    // itself for a single one; wrapping that in an array lets the same code handle both.
    EXPECT_TRUE(text.Contains("group = [group];")) << text;
    radio->m_validationMode = 2;
    EXPECT_TRUE(radio->GetHTMLCode(false).Contains(" required"));
}

TEST(FieldOutput, ComboboxOptionsAndChecks)
{
    CFieldPage page;
    CWebCombobox* combo = page.Add(new CWebCombobox(wxRect(0, 0, 200, 25)), 1, "Combobox1");
    combo->m_fieldName = "color";
    combo->m_items.Add("Red|r|No");
    combo->m_items.Add("Blue|b|Yes");
    EXPECT_EQ(combo->GetHTMLCode(false),
              "<select name=\"color\" size=\"1\" id=\"Combobox1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;"
              "width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_INDEX$;\">\r\n"
              "<option value=\"r\">Red</option>\r\n<option selected value=\"b\">Blue</option>\r\n</select>");

    // Each item stands for one stored form: a text to escape, an empty value that drops the
    // attribute, no separators, an empty flag, and a flag in lower case, which does not select the
    // option.
    combo->m_items.Clear();
    combo->m_items.Add("Fish & Chips|fc|No");
    combo->m_items.Add("Other||No");
    combo->m_items.Add("O'Brien");
    combo->m_items.Add("Red|r|");
    combo->m_items.Add("Small|s|yes");
    const wxString html = combo->GetHTMLCode(false);
    EXPECT_TRUE(html.Contains("<option value=\"fc\">Fish &amp; Chips</option>")) << html;
    EXPECT_TRUE(html.Contains("<option>Other</option>")) << html;
    EXPECT_TRUE(html.Contains("<option>O'Brien</option>")) << "kept whole, apostrophe and all: " << html;
    EXPECT_TRUE(html.Contains("<option value=\"r\">Red</option>")) << "not the option before: " << html;
    EXPECT_TRUE(html.Contains("<option value=\"s\">Small</option>")) << html;

    // Type 2 also writes the text into a label attribute, where a bare quote would end the value
    // after 17.
    combo->m_comboType = 2;
    combo->m_items.Clear();
    combo->m_items.Add("17\" screen|17|No");
    EXPECT_TRUE(combo->GetHTMLCode(false).Contains("<option label=\"17&quot; screen\" value=\"17\">"))
        << combo->GetHTMLCode(false);
    combo->m_required = true;
    EXPECT_TRUE(combo->GetValidateHTML().Contains("theForm.Combobox1.value == \"\"")) << combo->GetValidateHTML();

    // A list box shows at least two rows, whatever was painted last.
    combo->m_comboType = 1;
    combo->m_listSize = 0;
    EXPECT_TRUE(combo->GetHTMLCode(false).Contains("size=\"2\"")) << combo->GetHTMLCode(false);

    // Replacing text never touches the flag or the separators.
    combo->m_items.Clear();
    // Text, value and flag hold the same word, so the result shows which parts were searched: the
    // first two change and the flag stays Yes.
    combo->m_items.Add("Yes|Yes|Yes");
    wxString find = "Yes", replace = "No";
    combo->ReplaceText(find, replace, true, false);
    EXPECT_EQ(combo->m_items[0], "No|No|Yes");
    wxString bar = "a|b";
    // A replacement with a bar in it would turn No|No|Yes into a|b|a|b|Yes, five parts instead of
    // three, so the item stays as it is.
    combo->ReplaceText(replace, bar, true, false);
    EXPECT_EQ(combo->m_items[0], "No|No|Yes");
}

TEST(FieldOutput, FileUploadElementAndChecks)
{
    CFieldPage page;
    CWebFileUpload* upload = page.Add(new CWebFileUpload(wxRect(0, 0, 250, 25)), 1, "FileUpload1");
    EXPECT_EQ(upload->GetHTMLCode(false),
              "<input type=\"file\" id=\"FileUpload1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;"
              "width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_INDEX$;\" name=\"FileUpload1\">");
    upload->m_required = true;
    // Extensions are trimmed, freed of the dot and put in lower case before duplicates go, so the
    // first and third are one and two conditions remain. They are joined with and: the message
    // comes only if none matches.
    upload->m_extensions.Add(" .JPG ");
    upload->m_extensions.Add("png");
    upload->m_extensions.Add("jpg");
    const wxString text = upload->GetValidateHTML();
    EXPECT_TRUE(text.Contains("   if ((extension.toLowerCase() != \".jpg\") &&\r\n"
                              "       (extension.toLowerCase() != \".png\"))\r\n"))
        << text;
    // When the field is not required, a missing file has an empty extension, and the extra
    // condition lets that through.
    upload->m_required = false;
    EXPECT_TRUE(upload->GetValidateHTML().Contains("&&\r\n       (extension != \"\"))")) << upload->GetValidateHTML();

    upload->m_validationMode = 1;
    // A plus sign has a meaning in a regular expression, so it must be escaped to stand for
    // itself.
    upload->m_extensions.Add("c++");
    EXPECT_TRUE(upload->GetDocumentReadyScript().Contains("      param: /([^\\/\\\\]+)\\.(jpg|png|c\\+\\+)$/i,\r\n"))
        << upload->GetDocumentReadyScript();
    upload->m_extensions.Clear();
    // With no extensions left, the pattern still needs one character.
    EXPECT_TRUE(upload->GetDocumentReadyScript().Contains("      param: /.+/,\r\n")) << "any file will do";
}

// The extension lists reach the form's processor by field name, as the page
// checks them: fields of inner containers too, fields of other forms not.
TEST(FieldOutput, UploadExtensionsReachTheFormByFieldName)
{
    CFieldPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 400, 400)), 1, "Form1");
    CWebForm* inner = page.Add(new CWebForm(wxRect(10, 10, 200, 200)), 2, "Inner", 1);
    CWebFileUpload* photo = page.Add(new CWebFileUpload(wxRect(20, 20, 250, 25)), 3, "FileUpload1", 1);
    photo->m_fieldName = "photo";
    // The empty entry and the one of dots come to nothing and are dropped, and the two spellings
    // of jpg become one, which leaves jpg,png.
    for (const char* typed : {" .JPG ", "png", "jpg", "", ".."})
        photo->m_extensions.Add(typed);
    page.Add(new CWebFileUpload(wxRect(20, 60, 250, 25)), 4, "FileUpload2", 2); // unnamed, any file
    page.Add(new CWebEditbox(wxRect(20, 100, 100, 24)), 5, "Editbox1", 1);
    CWebForm* other = page.Add(new CWebForm(wxRect(500, 0, 300, 300)), 6, "Form2");
    page.Add(new CWebFileUpload(wxRect(510, 20, 250, 25)), 7, "Elsewhere", 6);
    // A damaged file's containers that hold each other end the walk.
    inner->m_arrChildIDs.push_back(1);

    const std::vector<CWebForm::SUploadField> fields = form->GetUploadFields();
    ASSERT_EQ(fields.size(), 2u);
    // Inner stands before this field in the form's child list, 2, 3, 5, yet photo comes first: a
    // walk that entered Inner at once would give FileUpload2 here. The unnamed field reports its
    // id as name.
    EXPECT_EQ(fields[0].name, "photo");
    EXPECT_EQ(wxJoin(fields[0].extensions, ','), "jpg,png");
    EXPECT_EQ(fields[1].name, "FileUpload2");
    EXPECT_TRUE(fields[1].extensions.empty()) << "an empty list accepts any file";
    ASSERT_EQ(other->GetUploadFields().size(), 1u);
    EXPECT_EQ(other->GetUploadFields()[0].name, "Elsewhere");
}

// Hostile names and messages in every kind and mode: the form's function
// and the page's ready script still parse.
TEST(FieldOutput, ScriptsParseWithHostileTexts)
{
    // Holds what can break out of a script: both quotes, a backslash, a closing script tag, a
    // comment opener, the line separator U+2028 and a newline.
    const wxString hostile = "x'\"\\</script><!--\u2028\ny";
    testutil::CTempDir dir;
    // Counts across modes and kinds, so the seven kinds in two modes get files of their own,
    // script0.js to script13.js.
    int index = 0;
    for (int mode : {0, 1})
    {
        for (const SKindMaker& kind : AllKinds())
        {
            SCOPED_TRACE(wxString(kind.name) << " mode " << mode);
            CFieldPage page;
            // The first three characters of the hostile text are the x and both quotes, so the id
            // too needs quoting wherever a script uses it.
            CBriselObject* object = page.Add(kind.full(), 2, "my-field." + hostile.Left(3));
            // Has id 1, the field the edit box and text area below must match; the blank in its
            // name rules out access by a dot.
            page.Add(new CWebEditbox, 1, "a b");
            if (CWebEditbox* box = wxDynamicCast(object, CWebEditbox))
            {
                box->m_validationMode = mode;
                box->m_name = box->m_errorMessage = box->m_matchMessage = box->m_otherChars = hostile;
                box->m_customRegex = hostile;
                box->m_matchId = 1;
                box->m_minChars = "3; alert(1)";
                box->m_compareValue1 = hostile;
                box->m_dataType = 16;
            }
            else if (CWebTextArea* area = wxDynamicCast(object, CWebTextArea))
            {
                area->m_validationMode = mode;
                area->m_fieldName = area->m_validationMessage = area->m_otherChars = hostile;
                area->m_validationType = 1;
                area->m_matchId = 1;
            }
            else if (CWebButton* button = wxDynamicCast(object, CWebButton))
            {
                button->m_validationMode = mode;
                button->m_fieldName = button->m_validationMessage = hostile;
            }
            else if (CWebCombobox* combo = wxDynamicCast(object, CWebCombobox))
            {
                combo->m_validationMode = mode;
                combo->m_fieldName = combo->m_validationMessage = hostile;
                combo->m_comboType = 0;
            }
            else if (CWebFileUpload* upload = wxDynamicCast(object, CWebFileUpload))
            {
                upload->m_validationMode = mode;
                upload->m_fieldName = upload->m_errorMessage = hostile;
                upload->m_extensions.Add(hostile);
            }
            // Both texts are wrapped as on a real page. The checks contain return statements,
            // which do not parse outside a function.
            const wxString script = "function ValidateForm1(theForm)\r\n{\r\n" + object->GetValidateHTML() +
                                    "   return true;\r\n}\r\n$(document).ready(function()\r\n{\r\n" +
                                    object->GetDocumentReadyScript() + "});\r\n";
            // The browser ends an inline script at this tag even inside a string, and a script
            // parser would not notice, so it is checked separately.
            EXPECT_FALSE(script.Contains("</script")) << script;
            const wxString path = dir.File(wxString::Format("script%d.js", index++));
            // Binary mode keeps the line ends as they were built.
            wxFFile file(path, "wb");
            ASSERT_TRUE(file.IsOpened());
            file.Write(script, wxConvUTF8);
            // Closed before the check, so that the buffered text is on disk when the file is read.
            file.Close();
            EXPECT_TRUE(siteops::IsValidScript(path)) << script;
            // Attribute values never end early.
            const wxString html = object->GetHTMLCode(false);
            // The hostile text starts with x and an apostrophe, so finding these right after an
            // opening quote means that it was written unescaped.
            EXPECT_FALSE(html.Contains("\"x'")) << html;
        }
    }
}
