// The offer to make a form's page a PHP page, made where the user chooses
// the built-in form processor (the Form Wizard, the processor's row): the
// processor runs only on a page the server hands to PHP.
#pragma once

class CWebForm;
class wxWindow;

// Asks, when form's processor is on and its page is not a PHP page, whether
// to make the page one, and makes it one when the user agrees. True when
// the form's page is a PHP page afterwards.
bool OfferPhpPage(wxWindow* parent, CWebForm& form);
