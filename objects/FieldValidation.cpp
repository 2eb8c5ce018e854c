#include "objects/FieldValidation.h"

CFieldValidation::CFieldValidation() = default;

CFieldValidation::~CFieldValidation() = default;
