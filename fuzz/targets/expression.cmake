brisel_fuzz_target(expression FuzzExpression.cpp ${SRC}/core/Expression.cpp)
