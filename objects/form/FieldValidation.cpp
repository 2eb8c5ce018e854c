/*
 * Holds the defaulted constructor and destructor; starting values come from member initialisers.
 */
#include "objects/form/FieldValidation.h"

CFieldValidation::CFieldValidation() = default;

CFieldValidation::~CFieldValidation() = default;
