// CWebSearch: the published form, its style rules and the search script.
//
// The head of a page gets the tag that loads the site's search index and
// one search script, the same text for every box, so the page writes both
// once. Each box registers its settings under its form's id in the page's
// document-ready function. The script searches with the settings of the box
// whose field had the focus last (else the first box), matches the words
// literally and case-insensitively, escapes every text it turns into markup
// and never lets an error escape to the page's other scripts.
#include "objects/form/WebSearch.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebForm.h"

namespace
{
// Publishes a search box as head tags, a form around the edit box's field, style rules and a
// registration call, which the form's id ties together. In the browser the registration fills
// searchBoxes and searchBoxOrder; Enter, a button or a "q" parameter in the address then leads to
// searchPage, which picks a box, finds the records and shows them as the box's type asks. IsInForm
// steers both the markup and the selector of the suggestion list, so the two agree. The names
// GetSettingsScript writes are the ones the script reads, and must be changed in both places.
const wxString kEnd = wxS("\r\n");

// Builds a single-quoted script string. Texts typed by the user go through here, because a label
// such as "What's found" would otherwise end the string at its apostrophe.
wxString Quoted(const wxString& text)
{
    return wxS("'") + EscapeJSString(text) + wxS("'");
}

// The words the feature list of window.open takes, as in "toolbar=no".
wxString YesNo(bool flag)
{
    return flag ? wxS("yes") : wxS("no");
}

wxString Number(int value)
{
    return wxString::Format(wxS("%d"), value);
}

// The search script. Lines end in CR LF when it is written.
const char* const kSearchScript = R"JS(<script type="text/javascript">
var searchBoxes = {};
var searchBoxOrder = [];
var searchLastBox = null;
var searchDatabase = null;
var searchWordCache = null;
var searchParsed = false;
function searchEscape(text)
{
   return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;').replace(/'/g, '&#39;');
}
function searchIndex()
{
   if (searchDatabase === null)
   {
      searchDatabase = [];
      try
      {
         if (typeof SearchDatabase == 'function' && typeof database_length == 'number')
         {
            var index = new SearchDatabase();
            for (var i = 0; i < database_length; i++)
            {
               if (index[i])
               {
                  searchDatabase.push(index[i]);
               }
            }
         }
      }
      catch (e)
      {
         searchDatabase = [];
      }
   }
   return searchDatabase;
}
function searchRecordText(record)
{
   return String(record.title) + ' ' + String(record.description) + ' ' + String(record.keywords);
}
function searchWords(value)
{
   var parts = String(value).split(' ');
   var words = [];
   for (var i = 0; i < parts.length; i++)
   {
      var word = parts[i].replace(/^\*+|\*+$/g, '');
      if (word.length)
      {
         words.push(word);
      }
   }
   return words;
}
function searchFind(words)
{
   var records = searchIndex();
   var lower = [];
   var found = [];
   for (var j = 0; j < words.length; j++)
   {
      lower.push(words[j].toLowerCase());
   }
   for (var i = 0; i < records.length; i++)
   {
      var text = searchRecordText(records[i]).toLowerCase();
      var all = lower.length > 0;
      for (var k = 0; k < lower.length && all; k++)
      {
         all = text.indexOf(lower[k]) >= 0;
      }
      if (all)
      {
         found.push(records[i]);
      }
   }
   return found;
}
function searchHighlight(text, words, highlight)
{
   text = String(text);
   if (!highlight || !words.length)
   {
      return searchEscape(text);
   }
   var literal = [];
   for (var j = 0; j < words.length; j++)
   {
      literal.push(words[j].replace(/[\\^$.*+?()[\]{}|\/-]/g, '\\$&'));
   }
   literal.sort(function(a, b) { return b.length - a.length; });
   var pattern = new RegExp(literal.join('|'), 'gi');
   var html = '';
   var last = 0;
   var match;
   while ((match = pattern.exec(text)) !== null)
   {
      html += searchEscape(text.substring(last, match.index)) + '<span class="highlight">' + searchEscape(match[0]) + '<\/span>';
      last = match.index + match[0].length;
   }
   return html + searchEscape(text.substring(last));
}
// The index names its pages from the site root; a link of the results
// leads there from the page that shows them.
function searchAddress(s, url)
{
   url = String(url);
   if (!s.root.length || /^[a-z][a-z0-9+.\-]*:/i.test(url) || url.charAt(0) == '/' || url.charAt(0) == '#')
   {
      return url;
   }
   return s.root + url;
}
function searchResultsHtml(s, words, value, found, inWindow)
{
   var html = '<span style="font-family:' + searchEscape(s.fontFamily) + ';font-size:' + s.fontSize + 'px;color:' + s.textColor + '">';
   if (found.length == 0)
   {
      html += searchEscape(s.noResults);
   }
   else
   {
      if (s.countLabel.length)
      {
         html += found.length + searchEscape(s.countLabel) + searchEscape(value) + '<br><br>';
      }
      for (var n = 0; n < found.length; n++)
      {
         var record = found[n];
         html += '<strong><a style="color:' + s.linkColor + '"' + (inWindow ? ' target="_parent"' : '') + ' href="' + searchEscape(searchAddress(s, record.url)) + '">' + searchEscape(record.title) + '<\/a><\/strong><br>';
         if (s.displayDescription)
         {
            html += searchEscape(s.descriptionLabel) + searchEscape(record.description) + '<br>';
         }
         if (s.displayKeywords)
         {
            html += searchEscape(s.keywordsLabel) + searchHighlight(record.keywords, words, s.highlight) + '<br>';
         }
         html += '<br>';
      }
   }
   return html + '<\/span>';
}
function searchShowWindow(s, results)
{
   var wndResults = null;
   try
   {
      wndResults = window.open('about:blank', s.frame, s.features);
   }
   catch (e)
   {
      wndResults = null;
   }
   if (!wndResults)
   {
      window.alert(s.blocked);
      return;
   }
   var html = '<!DOCTYPE html><html><head>';
   if (s.charset.length)
   {
      html += '<meta http-equiv="Content-Type" content="text/html; charset=' + searchEscape(s.charset) + '">';
   }
   if (s.language.length)
   {
      html += '<meta http-equiv="Content-Language" content="' + searchEscape(s.language) + '">';
   }
   html += '<title>' + searchEscape(s.title) + '<\/title>';
   if (s.highlight)
   {
      html += '<style type="text/css">.highlight { color: ' + s.termsColor + '; background-color: ' + s.termsBackground + '; }<\/style>';
   }
   html += '<\/head><body style="background-color:' + s.background + ';margin:0;padding:' + s.padding + 'px;">' + results + '<\/body><\/html>';
   setTimeout(function()
   {
      try
      {
         var results = wndResults.document;
         results.open();
         results.write(html);
         results.close();
      }
      catch (e)
      {
      }
   }, 100);
}
function searchCurrentBox()
{
   if (searchLastBox !== null && searchBoxes[searchLastBox])
   {
      return searchLastBox;
   }
   return searchBoxOrder.length ? searchBoxOrder[0] : null;
}
function searchPage()
{
   try
   {
      var formId = searchCurrentBox();
      if (formId === null)
      {
         return false;
      }
      var s = searchBoxes[formId];
      var element = document.getElementById(s.field);
      if (!element)
      {
         return false;
      }
      var value = String(element.value);
      if (value.replace(/\s+/g, '').length == 0)
      {
         return false;
      }
      if (s.type == 3)
      {
         if (s.resultPage.length)
         {
            window.location.href = s.resultPage + (s.resultPage.indexOf('?') < 0 ? '?' : '&') + 'q=' + encodeURIComponent(value);
         }
         return false;
      }
      var words = searchWords(value);
      var found = searchFind(words);
      if (s.type == 2)
      {
         var target = document.getElementById(s.resultId);
         if (target)
         {
            target.style.padding = s.padding + 'px';
            target.innerHTML = searchResultsHtml(s, words, value, found, false);
         }
      }
      else
      {
         searchShowWindow(s, searchResultsHtml(s, words, value, found, true));
      }
   }
   catch (e)
   {
   }
   return false;
}
function searchParseURL()
{
   if (searchParsed)
   {
      return;
   }
   searchParsed = true;
   try
   {
      var query = String(window.location.search);
      var terms = '';
      var pairs = query.length > 1 ? query.substring(1).split('&') : [];
      for (var i = 0; i < pairs.length; i++)
      {
         var at = pairs[i].indexOf('=');
         var name = at < 0 ? pairs[i] : pairs[i].substring(0, at);
         if (name == 'q')
         {
            var raw = at < 0 ? '' : pairs[i].substring(at + 1).replace(/\+/g, ' ');
            try
            {
               terms = decodeURIComponent(raw);
            }
            catch (e)
            {
               terms = raw;
            }
            break;
         }
      }
      if (terms.replace(/\s+/g, '').length == 0)
      {
         return;
      }
      for (var k = 0; k < searchBoxOrder.length; k++)
      {
         var s = searchBoxes[searchBoxOrder[k]];
         var element = document.getElementById(s.field);
         if (s.type != 3 && element)
         {
            element.value = terms;
            searchLastBox = searchBoxOrder[k];
            searchPage();
            return;
         }
      }
   }
   catch (e)
   {
   }
}
function searchWordList()
{
   if (searchWordCache === null)
   {
      var seen = {};
      searchWordCache = [];
      var records = searchIndex();
      for (var i = 0; i < records.length; i++)
      {
         var words = searchRecordText(records[i]).toLowerCase().split(' ');
         for (var j = 0; j < words.length; j++)
         {
            if (words[j].length && !seen.hasOwnProperty('w' + words[j]))
            {
               seen['w' + words[j]] = true;
               searchWordCache.push(words[j]);
            }
         }
      }
      searchWordCache.sort();
   }
   return searchWordCache;
}
function searchAutoComplete(element)
{
   var $field = jQuery(element);
   var $autocomplete = jQuery('<ul class="autocomplete"><\/ul>').hide().insertAfter($field);
   var selectedItem = null;
   var setSelectedItem = function(item)
   {
      var $items = $autocomplete.find('li');
      selectedItem = item;
      if (selectedItem === null || $items.length == 0)
      {
         selectedItem = null;
         $autocomplete.hide();
         return;
      }
      if (selectedItem < 0)
      {
         selectedItem = 0;
      }
      if (selectedItem >= $items.length)
      {
         selectedItem = $items.length - 1;
      }
      $items.removeClass('selected').eq(selectedItem).addClass('selected');
      var at = $field.position();
      $autocomplete.css('left', at.left);
      $autocomplete.css('top', at.top + $field.outerHeight());
      $autocomplete.show();
   };
   var populateSearchField = function()
   {
      $field.val($autocomplete.find('li').eq(selectedItem).text());
      setSelectedItem(null);
   };
   element.searchListOpen = function()
   {
      return selectedItem !== null;
   };
   element.searchFill = populateSearchField;
   $field.attr('autocomplete', 'off').keyup(function(event)
   {
      if (event.keyCode > 40 || event.keyCode == 8)
      {
         var typed = String($field.val()).toLowerCase();
         var words = searchWordList();
         var item = 0;
         $autocomplete.empty();
         for (var i = 0; i < words.length && typed.length; i++)
         {
            if (words[i].indexOf(typed) == 0)
            {
               jQuery('<li><\/li>').text(words[i]).data('item', item).appendTo($autocomplete).mouseover(function()
               {
                  setSelectedItem(jQuery(this).data('item'));
               }).click(populateSearchField);
               item++;
            }
         }
         setSelectedItem(item ? 0 : null);
      }
      else if (event.keyCode == 38 && selectedItem !== null)
      {
         setSelectedItem(selectedItem - 1);
         event.preventDefault();
      }
      else if (event.keyCode == 40 && selectedItem !== null)
      {
         setSelectedItem(selectedItem + 1);
         event.preventDefault();
      }
      else if (event.keyCode == 27 && selectedItem !== null)
      {
         setSelectedItem(null);
      }
   }).keypress(function(event)
   {
      if (event.keyCode == 13 && selectedItem !== null)
      {
         populateSearchField();
         event.preventDefault();
      }
   }).blur(function()
   {
      setTimeout(function()
      {
         setSelectedItem(null);
      }, 250);
   });
}
function searchRegister(formId, settings)
{
   if (!searchBoxes[formId])
   {
      searchBoxOrder.push(formId);
   }
   searchBoxes[formId] = settings;
   var element = document.getElementById(settings.field);
   if (!element)
   {
      return;
   }
   var remember = function()
   {
      searchLastBox = formId;
   };
   if (element.addEventListener)
   {
      element.addEventListener('focus', remember, false);
   }
   else if (element.attachEvent)
   {
      element.attachEvent('onfocus', remember);
   }
   if (settings.autoComplete && typeof jQuery != 'undefined')
   {
      searchAutoComplete(element);
   }
   if ((!element.form || element.form.id != formId) && element.addEventListener)
   {
      element.addEventListener('keydown', function(event)
      {
         if (event.keyCode != 13)
         {
            return;
         }
         event.preventDefault();
         if (element.searchListOpen && element.searchListOpen())
         {
            element.searchFill();
            return;
         }
         searchLastBox = formId;
         searchPage();
      }, false);
   }
}
</script>
)JS";
} // namespace

// Reads no field of a box, because the page writes the script once only while the text is the same
// for each box; what differs goes through searchRegister. A search splits the value at spaces,
// strips stars from both ends of a word and keeps a record when each word occurs somewhere in its
// title, description or keywords. "web* Shop" thus finds a page titled "Webshop tips", while "**"
// leaves no word and finds nothing.
wxString CWebSearch::GetSearchScript()
{
    wxString script = wxString::FromUTF8(kSearchScript);
    // The literal holds bare line feeds, so one pass is enough. A second pass over the result
    // would turn each CR LF into CR CR LF.
    script.Replace(wxS("\n"), kEnd);
    return script;
}

void CWebSearch::IncludeResource(wxArrayString& files)
{
    CWebEditbox::IncludeResource(files);
    // Needed by the suggestion list, which searchAutoComplete builds with jQuery; asked for even
    // when the list is off. Several boxes on a page add the name once.
    AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
}

// ---- Markup -------------------------------------------------------------------

bool CWebSearch::IsInForm()
{
    // A box without a document or page counts as standing outside a form and is written with a
    // form of its own.
    if (!m_pDoc || !m_pPageItem)
        return false;
    // Containers form a tree; the walk stops after as many steps as the
    // page has objects, whatever a damaged project holds.
    int container = m_nContainerID;
    // -1 marks an object that stands in no container. If two containers name each other on a page
    // with 3 objects, the walk ends after 4 rounds.
    for (size_t step = 0; container != -1 && step <= m_pPageItem->m_Page.m_arrObjects.size(); ++step)
    {
        // An id that leads to no object, or back to the box itself, ends the walk as "not in a
        // form".
        CBriselObject* object = m_pDoc->GetObjectFromID(m_pPageItem, container);
        if (!object || object == this)
            return false;
        if (object->IsKindOf(wxCLASSINFO(CWebForm)))
            return true;
        // A container that is not a form does not settle the question, since it may itself stand
        // in one; the walk goes on outward.
        container = object->m_nContainerID;
    }
    return false;
}

void CWebSearch::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    // Set here as well as in Draw, since a box can be published without having been drawn before,
    // and the edit box writes m_placeholder.
    m_placeholder = m_hintText;
    // Forms do not nest: inside a form the field alone is written, and the
    // search script answers Enter in it.
    if (IsInForm())
    {
        // No element with the id FormId() is written in this case. searchRegister notices that the
        // field's form has another id and adds a keydown listener, which stops the outer form from
        // being submitted on Enter and runs the search instead.
        CWebEditbox::WriteHTMLCode(out, bare);
        return;
    }
    wxString form;
    // The id must be the one GetDocumentReadyScript registers: a different one would make
    // searchRegister treat the field as standing in a foreign form.
    form << wxS("<form name=\"") << ToSafeAttribute(FormId()) << wxS("\" id=\"") << ToSafeAttribute(FormId())
         << wxS("\"");
    if (m_pPageItem && m_pPageItem->m_Page.m_strCharset == wxS("UTF-8"))
        form << wxS(" accept-charset=\"UTF-8\"");
    // searchPage returns false on each of its paths, also after a caught error, so the browser
    // does not send this form to a server.
    form << wxS(" onsubmit=\"return searchPage()\">") << kEnd;
    out += form;
    CWebEditbox::WriteHTMLCode(out, bare);
    out += wxS("</form>");
}

// ---- Style ----------------------------------------------------------------------

wxString CWebSearch::GetCSS()
{
    // The edit box's rules for the field come first; the rules below concern the suggestion list
    // and the highlighted words, which the field's rules do not cover.
    wxString css = CWebEditbox::GetCSS();
    if (m_enableAutoComplete)
    {
        // The list follows the field, in the box's own form or in the form
        // that holds the field.
        const wxString list = IsInForm() ? wxS("#") + EscapeCSSIdentifier(m_strID) + wxS(" + .autocomplete")
                                         : wxS("#") + EscapeCSSIdentifier(FormId()) + wxS(" .autocomplete");
        // The script inserts the list directly after the field. For a box Box1 in its own form the
        // selector is "#Box1_form .autocomplete"; inside another form it is "#Box1 +
        // .autocomplete", where the plus sign keeps the rule from reaching the lists of other
        // boxes in that form.
        css << list << kEnd << wxS("{") << kEnd;
        // The script sets left and top from the field's position each time it shows the list,
        // which takes effect only on a positioned element. It also keeps the list from pushing the
        // page's content down.
        css << wxS("   position: absolute;") << kEnd;
        css << wxS("   background: ") << RGB2String(GetBackgroundColor()) << wxS(";") << kEnd;
        css << wxS("   border: 1px solid ") << RGB2String(GetBorderColor()) << wxS(";") << kEnd;
        css << wxS("   font-family: ") << GetFontFamilyStack(m_strFontFamily, false) << wxS(";") << kEnd;
        css << GetFontWeightCSS(false, false);
        css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kEnd;
        css << wxS("   list-style-type: none;") << kEnd;
        css << wxS("   z-index: 999;") << kEnd;
        css << wxS("   padding: 0;") << kEnd;
        // As wide as the field. CSS rejects a negative width, hence the lower bound of 0.
        css << wxS("   width: ") << Number(std::max(0, m_rect.width)) << wxS("px;") << kEnd;
        css << wxS("   margin: 0;") << kEnd;
        css << wxS("}") << kEnd;
        css << list << wxS(" li") << kEnd << wxS("{") << kEnd;
        css << wxS("   padding: 0;") << kEnd << wxS("   margin: 0;") << kEnd << wxS("}") << kEnd;
        // The script moves the class "selected" to the item chosen with the arrow keys or the
        // mouse; without this rule the choice would not show.
        css << list << wxS(" li.selected") << kEnd << wxS("{") << kEnd;
        css << wxS("   background: #008;") << kEnd << wxS("   color: #FFFFFF;") << kEnd << wxS("}") << kEnd;
    }
    // Results in a window or an inline frame form a document of their own, into which
    // searchShowWindow writes the highlight rule. Only results placed in an object of this page
    // need it here, and without that object's id there is nothing to select.
    if (m_resultType == OtherObject && HighlightsTerms() && !m_resultId.empty())
    {
        css << wxS("#") << EscapeCSSIdentifier(m_resultId) << wxS(" .highlight") << kEnd << wxS("{") << kEnd;
        css << wxS("   background-color: ") << RGB2String(m_termsHighlightColor) << wxS(";") << kEnd;
        css << wxS("   color: ") << RGB2String(m_termsColor) << wxS(";") << kEnd;
        css << wxS("}") << kEnd;
    }
    return css;
}

// A breakpoint changes just the field's size; the last two parameters have no effect here.
wxString CWebSearch::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    // A size kept in a style attribute outweighs a style sheet rule unless that rule is marked
    // important, so the breakpoint would otherwise change nothing.
    const bool important = m_pDoc && m_pDoc->m_bKeepInlineStyles;
    return GetImportantSize(EscapeCSSIdentifier(m_strID), width, height, important);
}

// ---- Scripts ----------------------------------------------------------------------

wxString CWebSearch::GetRootFolder() const
{
    if (m_pDoc)
    {
        // The first entry of the project's top level that is not a folder serves as the mark for
        // the site root: the way from the box's page to that page's folder is the way to the root.
        for (CBriselPageItem* top : m_pDoc->m_arrPageItems)
        {
            if (top && !top->IsFolder())
            {
                // A page at the site's root itself and one beside it name the
                // root alike.
                const wxString folder = m_pDoc->GetPageItemFolder(top, m_pPageItem);
                // "./" becomes empty, so a page at the root writes "about.html" and not
                // "./about.html"; searchAddress likewise leaves addresses unchanged for an empty
                // root.
                return folder == wxS("./") ? wxString() : folder;
            }
        }
    }
    // Reached without a document, or when the top level holds folders only; addresses are then
    // written as if the page stood at the root.
    return wxString();
}

wxString CWebSearch::GetHeaderHTML()
{
    const wxString folder = GetRootFolder();
    // The index is a script, so the folder is asked for with a ".js" name. A slash is added only
    // where it is missing: "js" and "js/" both end as "js/". An empty folder stays empty, because
    // a lone slash would point to the root of the server.
    wxString sub = CBriselApp::GetPublishSubFolder(wxS("x.js"));
    if (!sub.empty() && !sub.EndsWith(wxS("/")))
        sub += wxS("/");
    const wxString file = m_pDoc ? m_pDoc->m_strSearchIndexFile : wxString(wxS("searchindex.js"));
    wxString html;
    // Two folders down, with scripts in "js", this gives "../../js/searchindex.js". The path is
    // encoded as an address first and then as an attribute value, since it stands inside quotes in
    // the tag.
    html << wxS("<script type=\"text/javascript\" src=\"") << ToSafeAttribute(EncodeURLPath(folder + sub + file))
         << wxS("\"></script>") << kEnd;
    // Nothing in this text depends on the single box, so boxes of one page produce the same text.
    // If the index does not load, the script still runs: searchIndex tests for SearchDatabase
    // before using it and otherwise returns an empty list.
    html << GetSearchScript();
    return html;
}

// Writes the object that searchRegister stores under the form's id. Texts are quoted, while
// numbers and true or false are written bare, so that the script can compare and test them
// directly.
wxString CWebSearch::GetSettingsScript()
{
    wxString features;
    // Features describe a window of its own. For an inline frame the string stays empty and
    // window.open gets just the frame's name to load into.
    if (m_resultType == NewWindow)
    {
        const CPopupWindowInfo& popup = m_resultPopup;
        features << wxS("toolbar=") << YesNo(popup.m_bToolBar) << wxS(",menubar=") << YesNo(popup.m_bMenuBar)
                 << wxS(",location=") << YesNo(popup.m_bLocationBar) << wxS(",scrollbars=")
                 << YesNo(popup.m_bScrollBars) << wxS(",resizable=") << YesNo(popup.m_bResizable) << wxS(",status=")
                 << YesNo(popup.m_bStatusBar) << wxS(",left=") << popup.m_strLeft << wxS(",top=") << popup.m_strTop
                 << wxS(",width=") << popup.m_strWidth << wxS(",height=") << popup.m_strHeight;
    }
    wxString charset;
    wxString language;
    // Both go into the head of the results window, which does not take them over from this page.
    // Without a page they stay empty, and searchShowWindow leaves out the tag of an empty one.
    if (m_pPageItem)
    {
        charset = m_pPageItem->m_Page.m_strCharset;
        language = m_pPageItem->m_Page.m_strLanguage;
    }
    wxString page = m_resultPage;
    // The link is resolved from a local copy, so the stored one keeps its form. The script adds
    // the words to the address: "red shoes" and "found.html" lead to "found.html?q=red%20shoes",
    // and an address that already has a question mark gets "&q=" instead. With an empty address
    // searchPage does nothing.
    const wxString address = m_resultType == OtherPage ? GetURLFromSmartLink(page) : wxString();

    const wxString indent = wxS("         ");
    wxString s;
    s << wxS("{") << kEnd;
    // The id of the input, which the script looks up to read the typed words; it differs from the
    // form's id, which is the key of the registration.
    s << indent << wxS("field: ") << Quoted(m_strID) << wxS(",") << kEnd;
    // The script compares this with the bare numbers 2 and 3 and sends other types to a window or
    // frame. The numbers are also stored in project files, so values of ResultType must not be
    // renumbered.
    s << indent << wxS("type: ") << Number(m_resultType) << wxS(",") << kEnd;
    s << indent << wxS("frame: ") << Quoted(m_resultFrame) << wxS(",") << kEnd;
    s << indent << wxS("features: ") << Quoted(features) << wxS(",") << kEnd;
    s << indent << wxS("title: ") << Quoted(m_title) << wxS(",") << kEnd;
    s << indent << wxS("charset: ") << Quoted(charset) << wxS(",") << kEnd;
    s << indent << wxS("language: ") << Quoted(language) << wxS(",") << kEnd;
    s << indent << wxS("background: ") << Quoted(RGB2String(m_resultsBackgroundColor)) << wxS(",") << kEnd;
    s << indent << wxS("textColor: ") << Quoted(RGB2String(m_resultsTextColor)) << wxS(",") << kEnd;
    s << indent << wxS("linkColor: ") << Quoted(RGB2String(m_linkColor)) << wxS(",") << kEnd;
    s << indent << wxS("termsColor: ") << Quoted(RGB2String(m_termsColor)) << wxS(",") << kEnd;
    s << indent << wxS("termsBackground: ") << Quoted(RGB2String(m_termsHighlightColor)) << wxS(",") << kEnd;
    // Decided here so that the script need not compare colours. It marks words in the keywords
    // line only: "red" marks "Red" in "Red shoes" and keeps its capital. Longer words are tried
    // first, so "webshop" is marked whole even when "web" was typed too.
    s << indent << wxS("highlight: ") << (HighlightsTerms() ? wxS("true") : wxS("false")) << wxS(",") << kEnd;
    // The lower bound matters because CSS rejects a negative padding; the value ends up in the
    // results window's body or in the target object's style.
    s << indent << wxS("padding: ") << Number(std::max(0, m_resultsPadding)) << wxS(",") << kEnd;
    s << indent << wxS("fontFamily: ") << Quoted(GetFontFamilyStack(m_resultsFontFamily, true)) << wxS(",") << kEnd;
    // Converted to pixels here; the script adds "px" to the bare number.
    s << indent << wxS("fontSize: ") << Quoted(PointToPixel(m_resultsFontSize)) << wxS(",") << kEnd;
    s << indent << wxS("displayKeywords: ") << (m_displayKeywords ? wxS("true") : wxS("false")) << wxS(",") << kEnd;
    s << indent << wxS("displayDescription: ") << (m_displayDescription ? wxS("true") : wxS("false")) << wxS(",")
      << kEnd;
    s << indent << wxS("descriptionLabel: ") << Quoted(m_descriptionLabel) << wxS(",") << kEnd;
    s << indent << wxS("keywordsLabel: ") << Quoted(m_keywordsLabel) << wxS(",") << kEnd;
    s << indent << wxS("noResults: ") << Quoted(m_noResultsLabel) << wxS(",") << kEnd;
    // Written directly after the number of pages found and before the typed words, which is why
    // the default starts and ends with a space: "3 result(s) found for search term: shoes". An
    // empty label drops the whole line.
    s << indent << wxS("countLabel: ") << Quoted(m_resultCountLabel) << wxS(",") << kEnd;
    // Used for results in another object of the page. If no element has this id, the search ends
    // without showing anything.
    s << indent << wxS("resultId: ") << Quoted(m_resultId) << wxS(",") << kEnd;
    s << indent << wxS("resultPage: ") << Quoted(address) << wxS(",") << kEnd;
    // The index names pages from the site root, so the script puts this before a relative address:
    // "about.html" becomes "../about.html" one folder down. Addresses with a scheme, or starting
    // with a slash or "#", are left as they are.
    s << indent << wxS("root: ") << Quoted(EncodeURLPath(GetRootFolder())) << wxS(",") << kEnd;
    // The same switch governs the list's rules in GetCSS, so a list that the script builds also
    // has its style.
    s << indent << wxS("autoComplete: ") << (m_enableAutoComplete ? wxS("true") : wxS("false")) << wxS(",") << kEnd;
    // Shown in a message box when window.open fails or returns no window. As the last entry it has
    // no comma after it.
    s << indent << wxS("blocked: ")
      << Quoted(wxS("The search results could not be shown: the browser blocked the results window.")) << kEnd;
    // No line end follows, because GetDocumentReadyScript closes the call on the same line.
    s << wxS("      }");
    return s;
}

wxString CWebSearch::GetDocumentReadyScript()
{
    wxString script;
    // If the search script did not load, an unguarded call would throw and stop the rest of the
    // page's ready function.
    script << wxS("   if (typeof searchRegister == 'function')") << kEnd;
    script << wxS("   {") << kEnd;
    script << wxS("      searchRegister(") << Quoted(FormId()) << wxS(", ") << GetSettingsScript() << wxS(");")
           << kEnd;
    // Lets a page opened with "?q=red+shoes" fill its box with "red shoes" and search at once. The
    // script reads the address a single time, so the call has to follow the registration above. A
    // box that hands its words to another page leaves the call out: it cannot show results, and
    // would use up that one attempt before a later box has registered.
    if (m_resultType != OtherPage)
        script << wxS("      searchParseURL();") << kEnd;
    script << wxS("   }") << kEnd;
    return script;
}
