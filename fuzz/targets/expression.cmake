brisel_fuzz_target(expression FuzzExpression.cpp LIBRARY ${SRC}/core/Expression.cpp)
