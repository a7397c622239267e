their = belonging to them: their house
there = in or at that place: over there
they're = short for they are: they're late

affect = to act on or influence: the cold affects us
effect = a result; as a verb, to bring about: the effect of rain

form = a shape or a document to fill in: a tax form
from = out of, starting at: a letter from Ann

its = belonging to it: the dog wagged its tail
it's = short for it is or it has: it's raining

