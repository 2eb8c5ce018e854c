// The offer to make a page a PHP page: made where the user chooses the
// built-in form processor (the Form Wizard, the processor's row), which runs
// only on a page the server hands to PHP, and where an object that works
// only on a PHP page (the login tools) is put on a page published under
// another extension.
#pragma once

class CBriselObject;
class CWebForm;
class wxWindow;

// Asks, when form's processor is on and its page is not a PHP page, whether
// to make the page one, and makes it one when the user agrees. True when
// the form's page is a PHP page afterwards.
bool OfferPhpPage(wxWindow* parent, CWebForm& form);

// Asks, when object needs a PHP page its page is not, whether to make the
// page one, and makes it one (extension php) when the user agrees; the
// caller's edit takes the undo step. True when the object's page is a PHP
// page afterwards (or the object needs none).
bool OfferPhpPageFor(wxWindow* parent, CBriselObject& object);
