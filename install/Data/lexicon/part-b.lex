affect = to influence or change something: the news affected her mood
effect = a result; as a verb, to bring about: side effects; to effect a change

accept = to take what is offered or agree to it: accept the offer
except = apart from, leaving out: everyone except Tom
expect = to think something will happen: we expect rain

adverse = harmful or unfavorable: adverse weather, adverse effects
averse = unwilling, having a dislike: not averse to hard work

elicit = to draw out a reply or reaction: elicit a response
illicit = not allowed by law or custom: illicit trade

eminent = famous and respected; in eminent domain, supreme: an eminent surgeon; eminent domain
imminent = about to happen: an imminent storm
immanent = present within, inherent: a spirit immanent in nature

allusion = an indirect reference: an allusion to Shakespeare
illusion = a false idea or a deceptive appearance: an optical illusion
delusion = a firmly held false belief: delusions of grandeur

ensure = to make certain that something happens: ensure the door is locked
insure = to protect against loss with a policy that pays for damage: insure the car
assure = to tell someone firmly so as to remove doubt: I assure you it works

precede = to come before: the storm preceded the flood
proceed = to go on or continue: please proceed to gate 4
proceeds = money raised by a sale or event (also a form of proceed): the proceeds go to charity

precedent = an earlier case taken as a guide: set a precedent
president = the head of a state or an organization: the club president
precedence = priority in order or rank: safety takes precedence
precedents = earlier cases taken as guides: legal precedents

persecute = to treat cruelly, especially for beliefs: persecuted for their faith
prosecute = to take legal action against: prosecuted for fraud

advice = a noun, an opinion on what to do: good advice
advise = a verb, to recommend a course of action: I advise you to wait

device = a noun, a tool or gadget: a mobile device
devise = to plan or invent; in law, to leave land by will: devise a plan

prophecy = a noun, a prediction, said PROF-uh-see: the prophecy came true
prophesy = a verb, to predict, said PROF-uh-sigh: to prophesy doom

access = a way in, or the right to enter or use: access to the files
excess = more than is needed or allowed: an excess of salt

addition = something added, or the act of adding: a new addition to the team
edition = one version or printing of a publication: the first edition

adapt = to change to suit new conditions: adapt to the climate
adopt = to take up as one's own: adopt a child, adopt a policy
adept = highly skilled: adept at chess

emigrate = to leave one's country to live elsewhere: emigrate from Italy
immigrate = to come into a country to live there: immigrate to Canada
migrate = to move from one region to another, often by season: birds migrate south

emigrant = a person who leaves their country to settle abroad: Irish emigrants to Boston
immigrant = a person who has come to live in a new country: immigrants to the United States
migrant = a person or animal that moves from place to place: migrant workers

eligible = qualified or allowed: eligible to vote
illegible = impossible to read: illegible handwriting
legible = clear enough to read: legible print

conscience = the inner sense of right and wrong: a guilty conscience
conscious = awake and aware: conscious of the risk
conscientious = careful and thorough in doing one's duty: a conscientious worker

desert = dry barren land; to abandon; in just deserts, what one deserves: desert your post
dessert = the sweet course after a meal: ice cream for dessert

decent = respectable or good enough: a decent salary
descent = a way or act of going down; also ancestry: a steep descent
dissent = disagreement with an official view: voices of dissent

quiet = making little or no noise: a quiet street
quite = completely, or fairly: quite right; quite good
quit = to stop or leave: quit smoking

later = after the present or a stated time, afterward: see you later
latter = the second of two just named: the latter option
former = the first of two just named; also earlier: the former owner

personal = private, or belonging to one person: personal details
personnel = the staff of an organization: military personnel

moral = about right and wrong; the lesson of a story: a moral duty
morale = the spirit and confidence of a group: staff morale is low

loath = unwilling, reluctant (an adjective): loath to admit it
loathe = to hate intensely (a verb): I loathe waiting

breath = a noun, air taken in: hold your breath
breathe = a verb, to take in air: breathe deeply
breadth = width, extent: the breadth of the river

cloth = woven material: a cotton cloth
clothe = to dress or provide with clothes: feed and clothe them
clothes = garments worn on the body: clean clothes
cloths = pieces of fabric: cleaning cloths
close = to shut, said with a z sound; near, said with an s sound: close the door; a close call

bath = a noun, a wash or the tub; in British use also a verb, to wash in a tub: take a bath
bathe = a verb, to wash or soak; in US use also to take or give a bath: bathe a wound

ingenious = clever and inventive: an ingenious device
ingenuous = innocent and trusting: an ingenuous smile
disingenuous = not sincere, feigning innocence or ignorance: a disingenuous excuse

deprecate = to disapprove of; in software, to mark as outdated: a deprecated function
depreciate = to lose value over time: cars depreciate fast

expand = to grow larger or make larger: the firm expanded
expend = to spend or use up: expend energy

explicit = stated clearly and in detail: explicit instructions
implicit = implied though not stated: implicit trust

extant = still existing: the oldest extant manuscript
extent = the size, scope or degree: the extent of the damage

flaunt = to show off: flaunt their wealth
flout = to openly disregard a rule: flout the law

flounder = to struggle clumsily: floundering in debt
founder = to sink or fail; also one who starts something: the plan foundered

censure = strong official criticism; as a verb, to criticize formally: a vote of censure
censor = to cut content judged unacceptable; an official who does so: censor the film
sensor = a device that detects light, heat or motion: a motion sensor
censer = a vessel in which incense is burned: the priest swung the censer

collaborate = to work together: collaborate on a book
corroborate = to confirm with evidence: corroborate his story

comprise = to consist of, to include: the set comprises six cups; comprised of is disputed
compose = to make up, to form, mostly in the passive: the set is composed of six cups
constitute = to be the parts of, to form: women constitute half the staff

continual = happening again and again: continual interruptions
continuous = going on without a break: a continuous hum

credible = believable: a credible witness
credulous = too ready to believe: credulous buyers
creditable = deserving praise: a creditable effort

definite = clear and certain: a definite answer
definitive = final and authoritative: the definitive edition

definitely = certainly, without doubt: I will definitely come
defiantly = in open resistance: she defiantly refused
definately = a misspelling; write definitely: I will definitely come

detract = to take away value: flaws detract from its charm
distract = to draw attention away: the noise distracted me

disburse = to pay out money: funds were disbursed
disperse = to scatter or spread: the crowd dispersed

discomfit = to embarrass or unsettle: discomfited by the question
discomfort = physical or mental unease: mild discomfort

allude = to refer to indirectly: she alluded to the scandal
elude = to escape or avoid: the answer eluded me

emit = to send out light, heat, gas or sound: emit fumes
omit = to leave out: omit the last line

emission = something given off, such as gas: carbon emissions
omission = something left out: an omission in the report

enervate = to weaken, to drain of energy, the opposite of energize: enervated by the heat
energize = to fill with energy: energized by the win

envelop = a verb, to wrap or surround: fog enveloped the town
envelope = a noun, a paper cover for a letter: seal the envelope

epitaph = words in memory of a dead person, often carved on a tombstone: a moving epitaph
epithet = a descriptive name, or a term of abuse: 'the Great' in Alfred the Great
epigram = a short witty saying: an epigram by Oscar Wilde
epigraph = a quotation at the start of a book or chapter: an epigraph from Dante

evoke = to call up a feeling or memory: the song evokes summer
invoke = to call on a law, power or name: invoke a clause

exalt = to praise highly or raise in rank: exalt the hero
exult = to rejoice: the fans exulted

exceed = to go beyond a limit: exceed the speed limit
accede = to agree to a demand, or to take office: accede to the request
concede = to admit that something is true, often reluctantly: concede defeat

factious = causing dissent within a group: a factious party
fractious = irritable and unruly: a fractious child
fictitious = invented, not real: a fictitious name
factitious = artificial or contrived: factitious enthusiasm
fictional = belonging to fiction, invented for a story: a fictional detective

imply = to suggest without saying: he implied I was late
infer = to conclude from evidence: I inferred he was angry

incredible = hard to believe, amazing: an incredible view
incredulous = unwilling to believe: an incredulous look

ineffective = not producing the intended result: an ineffective drug
ineffectual = lacking the ability to get things done: an ineffectual leader

effective = producing the intended result: an effective cure
effectual = able to bring about the desired effect, often in law: an effectual remedy
efficient = working well without waste: an efficient engine
efficacious = of a medicine or treatment, able to work as intended: an efficacious treatment
affective = relating to moods and feelings: affective disorders
efficacy = the power to produce the intended effect: the efficacy of the vaccine
efficiency = the quality of working well without waste: fuel efficiency

inflict = to impose something unpleasant: inflict pain on someone
afflict = to cause suffering to: afflicted by gout

insidious = harmful in a slow, hidden way: an insidious disease
invidious = likely to cause resentment: an invidious comparison

intense = extreme or strong: intense heat
intensive = thorough, concentrated: an intensive course
intents = aims or purposes: to all intents and purposes

interment = burial: interment in the churchyard
internment = confinement, especially in wartime: internment camps

irrelevant = not connected with the matter: an irrelevant detail
irreverent = lacking respect: irreverent humor

judicial = relating to courts and judges: judicial review
judicious = showing good judgment: a judicious choice

lightning = the flash in a storm: struck by lightning
lightening = making lighter in weight or color: lightening the load
lighting = the light in a place or the way it is arranged: soft lighting

luxuriant = growing thickly: luxuriant hair
luxurious = rich and comfortable: a luxurious hotel

militate = to be a strong factor, mostly against something: the facts militate against it
mitigate = to make less severe: mitigate the damage; mitigate against is a slip for militate

noisome = offensive, foul-smelling, with nothing to do with noise: a noisome swamp
noisy = loud, full of sound: a noisy party

observance = keeping a rule, custom or holiday: religious observance
observation = watching or noticing; a remark: under observation

ordinance = a local law or decree: a city ordinance
ordnance = military weapons and ammunition: unexploded ordnance

perquisite = a benefit besides salary, a perk: a company car as a perquisite
prerequisite = something required beforehand: a prerequisite for the course

perspective = a point of view; depth in drawing: from my perspective
prospective = expected or likely to be: prospective buyers

perpetrate = to commit a crime or wrong: perpetrate fraud
perpetuate = to make last or continue: perpetuate a myth

precipitate = to cause suddenly; also hasty: precipitate a crisis
precipitous = very steep: a precipitous cliff

predominant = an adjective, having most power or presence: the predominant color
predominate = a verb, to be greater in number or power: women predominate here

prescribe = to order or recommend, as a doctor does: prescribe rest
proscribe = to forbid: proscribed by law

preposition = a word such as in, on or by that shows a relation: the on in a book on the table
proposition = a proposal or statement to consider: an attractive proposition

respectfully = with respect: she bowed respectfully
respectively = in the order named: Ann and Ben, aged 5 and 7 respectively

reticent = not revealing one's thoughts: reticent about his past
reluctant = unwilling, hesitant: reluctant to leave

sensual = relating to physical, often sexual, pleasure: a sensual dance
sensuous = pleasing to the senses, often in art: sensuous music

simple = easy or plain: a simple task
simplistic = too simple, ignoring what is complex: a simplistic view

tortuous = full of twists: a tortuous road
torturous = causing torture, painful: a torturous wait
tortious = in law, relating to a tort, a civil wrong: tortious interference

venal = open to bribery: a venal official
venial = minor and forgivable: a venial sin

veracity = truthfulness: the veracity of the report
voracity = great hunger or eagerness: the voracity of wolves

abjure = to renounce solemnly: abjure violence
adjure = to urge earnestly: I adjure you to tell the truth

abrogate = to repeal or abolish: abrogate a treaty
arrogate = to claim without right: arrogate power

appraise = to judge the worth of: appraise the house
apprise = to inform: apprise him of the facts

assay = to test a metal or substance for quality: assay the ore
essay = a short piece of writing; also an attempt: an essay on Keats

amoral = without moral principles at all: an amoral machine
immoral = breaking moral principles: an immoral act
immortal = living forever: immortal fame

anecdote = a short personal story: a funny anecdote
antidote = a remedy for poison: an antidote to the venom

antic = a foolish or playful act: the clown's antics
antique = an old, valuable object: an antique clock

avenge = to punish a wrong on behalf of someone: avenge his father
revenge = harm done in return for harm to oneself: seek revenge

beside = next to: sit beside me
besides = in addition, moreover: besides, it's late

biannual = twice a year: a biannual review
biennial = every two years: a biennial festival

bimonthly = every two months, or less clearly twice a month: a bimonthly magazine
semimonthly = twice a month: semimonthly pay
biweekly = every two weeks, or less clearly twice a week: a biweekly paycheck
semiweekly = twice a week: a semiweekly paper

casual = relaxed, informal: casual clothes
causal = acting as a cause: a causal link

casualty = a person killed or hurt: no casualties
causality = the relation of cause and effect: proof of causality

climactic = forming a climax: the climactic scene
climatic = relating to climate: climatic zones

collision = a crash: a collision on the highway
collusion = secret cooperation to cheat: collusion between firms

command = to order; an order: command the troops
commend = to praise: commend her courage

compliant = obeying rules or requests: compliant with the law
complaint = an expression of dissatisfaction: file a complaint
complainant = a person who brings a complaint in court: the complainant testified
compliance = the act of obeying rules or requests: in compliance with the law

confident = sure of oneself: confident of success
confidant = a trusted friend in whom one confides: his closest confidant
confidante = a female confidant: her closest confidante

connote = to suggest beyond the literal meaning: home connotes warmth
denote = to mean or indicate literally: red denotes danger

contemptible = deserving contempt: a contemptible lie
contemptuous = showing contempt: a contemptuous sneer

corporal = relating to the body; an army rank: corporal punishment
corporeal = having a body, physical: corporeal beings

defuse = to remove the fuse from, or to calm: defuse a bomb, defuse tension
diffuse = to spread out; also wordy or scattered: diffuse light

disassemble = to take apart: disassemble the engine
dissemble = to hide one's true feelings: he dissembled well

disinterested = impartial, with nothing to gain: a disinterested judge
uninterested = not interested: uninterested in sports

elusive = hard to find or catch: an elusive suspect
illusory = not real, based on illusion: illusory gains
allusive = full of indirect references: an allusive poem

empathy = sharing another's feelings by understanding them: empathy for patients
sympathy = feeling sorry for another's trouble: sympathy for the victims

enormity = great wickedness: the enormity of the crime; its use for great size is disputed
enormousness = great size: the enormousness of the task

entomology = the study of insects: a professor of entomology
etymology = the study of word origins; the origin of a word: the etymology of salary

equable = free of extremes, of a climate; even and calm, of a temper: an equable climate
equitable = fair and just to all sides: an equitable split of the estate

erupt = to burst out: the volcano erupted
irrupt = to burst in, or suddenly increase in number: owls irrupt in some winters

especially = particularly, above all: especially in winter
specially = for a special purpose: specially made

exercise = physical activity; as a verb, to put a right or power to use: daily exercise
exorcise = to drive out an evil spirit or a bad memory: exorcise the demons

fatal = causing death: a fatal accident
fateful = having far-reaching results: that fateful day

fewer = a smaller number of things you count: fewer cars
less = a smaller amount of what you measure: less traffic

flammable = easily set on fire: flammable liquids
inflammable = easily set on fire, the same as flammable and not its opposite: inflammable gas
nonflammable = not easily set on fire: nonflammable fabric

historic = important in history: a historic victory
historical = relating to history or the past: historical records

human = of people: human error
humane = kind and merciful: humane treatment

hypercritical = too critical: a hypercritical boss
hypocritical = claiming virtues one lacks: hypocritical politicians

immunity = protection from disease or from legal action: immunity from prosecution
impunity = freedom from punishment: acting with impunity

impassable = impossible to cross: an impassable road
impossible = not able to happen or be done: an impossible task

imprudent = unwise: an imprudent loan
impudent = rude and disrespectful: an impudent reply

incite = to stir up: incite a riot
insight = deep understanding: insight into the problem

intelligent = able to learn and reason: an intelligent student
intelligible = able to be understood: barely intelligible speech

invaluable = extremely useful, beyond price; not the opposite of valuable: invaluable help
valuable = worth a lot: a valuable ring

regardless = without regard to: regardless of cost
irregardless = not standard; write regardless or irrespective: regardless of cost
irrespective = not taking into account: irrespective of age

liable = legally responsible; also likely to, usually of something bad: liable for damages
libel = a false published statement that harms someone's reputation: sued for libel
likely = probably going to happen: rain is likely
slander = a false spoken statement that harms someone's reputation: accused of slander

literally = in the exact sense of the words; as a mere intensifier it is informal: literally true
figuratively = in a symbolic, nonliteral way: figuratively speaking

nauseous = feeling sick; also, less often, causing sickness: nauseous on the boat
nauseated = feeling sick to one's stomach: nauseated by the smell
nauseating = causing disgust or sickness: a nauseating smell

parameter = a limiting factor or variable: within these parameters
perimeter = the outer boundary: the perimeter fence

practicable = able to be done: a practicable plan
practical = useful, sensible: practical advice

purposely = on purpose, deliberately: purposely late
purposefully = with determination: she walked purposefully

rational = based on reason: a rational choice
rationale = the reasons behind something: the rationale for the policy

regretful = feeling regret: a regretful sigh
regrettable = deserving regret: a regrettable mistake

statue = a carved or cast figure: a bronze statue
statute = a written law: a state statute
stature = height or reputation: a man of great stature

tenant = one who rents property: the tenant pays rent
tenet = a belief or principle: a tenet of the faith

track = a path or course; to follow: track the package
tract = an area of land; a system of organs; a pamphlet: a tract of forest; the digestive tract

unexceptionable = beyond objection: unexceptionable conduct
unexceptional = ordinary: an unexceptional meal

urban = of a city: urban areas
urbane = polished and courteous: an urbane host

vocation = a calling or career: a vocation for teaching
avocation = a hobby: painting is his avocation
vacation = time off from work or school, often spent away: a week's vacation

form = the shape of something, or a document to fill in: an order form
from = starting at, or out of: a gift from Dad; from nine to five

trial = a test, or a hearing in court: a free trial; on trial
trail = a path or track; to follow behind: a hiking trail

untied = with knots or laces undone: his shoes were untied
united = joined together: a united front

rogue = a dishonest or mischievous person; acting alone, out of control: a rogue state
rouge = red makeup for the cheeks: a touch of rouge

angel = a heavenly spirit, or a very kind person: you're an angel
angle = the space between two lines that meet, or a point of view: a sharp angle

barely = only just, hardly: barely awake
barley = a cereal grain: barley soup

public = open to all, or of the people: a public library
pubic = of the lower belly near the genitals: pubic hair

manager = a person in charge of staff or business: the store manager
manger = a feeding trough for animals: a baby in a manger

custom = a tradition or habit; as an adjective, made to order: custom software
costume = clothes worn to dress as someone else: a pirate costume
customer = a person who buys goods or services: a loyal customer

diary = a daily record of events: she kept a diary
dairy = milk and milk products, or a farm that makes them: dairy cows

friend = a person one knows well and likes: an old friend
fiend = an evil spirit or cruel person; also an addict or fan: a fitness fiend

field = an open area of land; an area of study: a wheat field
filed = put away in order, or formally submitted: filed a claim

goal = an aim, or a score in a game: reach the goal
gaol = a dated British spelling of jail: sent to gaol

liar = a person who tells lies: a habitual liar
lair = the den of a wild animal: the wolf's lair
lyre = a small harp of ancient Greece: Orpheus and his lyre

lion = a large wild cat: the lion roared
loin = a cut of meat from the lower back: pork loin

now = at this moment: leave now
not = a word that makes a statement negative: I am not sure
knot = a tie in rope or string; a unit of speed at sea: tie a knot

of = belonging to, or part of: a cup of tea; after could or should, write have, not of
off = away from, or not on: turn off the light

thorough = complete and careful: a thorough search
though = although, however: though it rained, we went
thought = an idea; the past tense and past participle of think: a kind thought
through = from one side to the other; by way of: through the door
threw = past tense of throw: she threw the ball
tough = hard, strong, difficult: a tough steak
trough = a long open box for animal feed or water; a low point: a feeding trough

tired = in need of rest: tired after work
tried = attempted; tested: I tried my best

cavalry = soldiers on horseback or in armored vehicles: the cavalry charged
calvary = a painful ordeal; with a capital, the hill of the crucifixion: a long calvary

calm = peaceful, free from worry: stay calm
clam = a shellfish with a hinged shell: clam chowder

conservation = the protection of nature or resources: water conservation
conversation = a talk between people: a long conversation
conversion = a change from one form or use to another: a currency conversion

county = a local government region within a state: Orange County
country = a nation; also land outside cities: a foreign country

discussed = talked about: we discussed the plan
disgusted = filled with strong dislike: disgusted by the smell

hoping = wishing for something: hoping for rain
hopping = jumping on one foot or in short leaps: a rabbit hopping across the lawn

mediation = help from a neutral person in reaching a settlement: the dispute went to mediation
meditation = quiet focused thought or contemplation: daily meditation
arbitration = settling a dispute by a neutral person whose decision binds: binding arbitration

moot = open to debate, or of no practical importance: a moot point, not a mute point
mute = silent, or unable or unwilling to speak; as a verb, to silence: mute the TV

prostate = a gland of male mammals: prostate cancer
prostrate = stretched out face down, as in worship or defeat; overcome: prostrate with grief
prone = lying face down; also likely to: prone to colds
supine = lying face up; also passive: supine on the bed

sacred = holy, deserving respect: a sacred site
scared = afraid: scared of the dark
scarred = marked with scars: a scarred face

sever = to cut off: sever the rope
severe = very serious or harsh: a severe storm

thing = an object or matter: one more thing
think = to use the mind, to believe: I think so

wander = to walk without a fixed route: wander the streets
wonder = to ask oneself; a feeling of amazement: I wonder why

woman = one adult female: a woman of courage
women = more than one adult female: women and men

worse = more bad, comparing two: worse than before
worst = most bad, of all: the worst day ever

college = a school of higher education: she went to college
collage = a picture made of pieces stuck on a surface: a collage of photos

comma = the punctuation mark (,): add a comma
coma = a long state of deep unconsciousness: in a coma

disease = an illness: heart disease
decease = death, in formal or legal use: upon the decease of the owner

diseased = affected by disease: diseased trees
deceased = dead: the deceased owner

dinner = the main meal of the day: dinner at eight
diner = a person eating, or a small cheap restaurant: breakfast at the diner
dining = eating a meal: the dining room

dose = an amount of medicine taken at once: a daily dose
does = a form of do; said like doze, the plural of doe: she does her best; a doe and two does

fiscal = relating to public money or taxes: fiscal policy
physical = of the body or material things: physical exercise

idea = a thought or plan: a bright idea
ideal = perfect, or a standard to aim at: an ideal spot

nuclear = of the nucleus of atoms: nuclear power
unclear = not clear: the reason is unclear

reverse = to move backward, or to turn the other way or undo: reverse the car; reverse a ruling
reserve = to keep or book for later: reserve a table

salon = an elegant room, or a beauty parlor: a hair salon
saloon = a bar; in Britain, a sedan car: a Wild West saloon

silicon = a chemical element used in microchips: silicon wafers
silicone = a rubbery synthetic material: silicone sealant

script = the written text of a play or film; handwriting: a film script
scrip = a certificate or token used instead of money: paid in company scrip

grill = to cook over direct heat; a grid for cooking: grill the fish
grille = a grating over an opening: a radiator grille

bowel = the intestine: bowel cancer
vowel = a speech sound such as a, e, i, o or u: a long vowel

first = coming before all others: the first day
fist = a tightly closed hand: shook his fist

launch = to start or set going; the start: launch a product
lunch = a midday meal: lunch at noon

perfect = without fault: a perfect score
prefect = a student monitor, or a high official, as in France: the police prefect

perform = to carry out or act: perform surgery
preform = to shape beforehand; a piece shaped in advance: a plastic preform

rely = to depend on: rely on friends
relay = to pass on; a race in stages: relay a message

versus = against, or as opposed to: Smith versus Jones; cost versus benefit
verses = lines of poetry, or stanzas; for against, write versus: the hymn's first verses

treaties = formal agreements between states: peace treaties
treatise = a formal written study: a treatise on law

worship = to honor as divine, or to adore: worship at the temple
warship = a ship armed for war: a navy warship

chief = a leader; as an adjective, main: the chief reason
chef = a professional cook: the head chef

insane = of unsound mind; informally, wildly foolish: an insane idea
inane = silly, lacking sense: inane chatter

insolent = rude and disrespectful: an insolent stare
insolvent = unable to pay debts: an insolvent company

patient = able to wait calmly; a person under medical care: be patient; a new patient
patent = an exclusive right to an invention; as an adjective, obvious: a patent lie

petition = a formal request, often signed by many: sign the petition
partition = a dividing wall or a division: a glass partition

plague = a deadly epidemic; to trouble: plagued by doubt
plaque = a flat tablet with writing; a deposit on teeth: a brass plaque

price = the cost of something: the price of fuel
prize = an award for winning: first prize

purpose = the reason for which something is done: the purpose of the trip
propose = to suggest; to offer marriage: propose a toast

receipt = a written note that payment was received: keep the receipt
recipe = instructions for cooking a dish: a cake recipe

secret = kept hidden from others: a secret plan
secrete = to produce and discharge, as a gland does; also to hide away: glands secrete sweat

adjourn = to suspend a meeting until later: court adjourned
adjoin = to be next to: adjoining rooms

ally = a partner or supporter: a loyal ally
alley = a narrow passage between buildings: a back alley
allay = to calm or lessen fear or doubt: allay their fears

annual = once a year: an annual report
annul = to declare invalid: annul a marriage

cachet = prestige or distinction, said ca-SHAY: the cachet of a famous brand
cache = a hidden store, or fast computer memory, said like cash: a cache of weapons
cash = money in coins or bills; to turn into money: pay in cash; cash a check

gaffe = an embarrassing social mistake: a diplomatic gaffe
gaff = a hooked pole for landing fish: land the fish with a gaff

cost = the price to be paid: the cost of living
coast = land next to the sea; to move without power: the east coast

bought = past tense and past participle of buy: I bought bread
brought = past tense and past participle of bring: she brought wine

feel = to sense by touch or emotion: feel the cold
fill = to make full: fill the glass

planning = making plans: planning a trip
planing = smoothing wood with a plane; skimming over water: planing the door

scraping = rubbing with something hard or sharp: scraping paint
scrapping = discarding as useless; fighting: scrapping the plan

tapping = striking lightly: tapping on the glass
taping = recording, or fixing with tape: taping the show

filling = something that fills: a tooth filling
filing = putting documents in order: a filing cabinet

mopping = cleaning with a mop: mopping the floor
moping = being gloomy and listless: moping in his room

gripping = holding tightly; very exciting: a gripping novel
griping = complaining: stop griping

stripping = removing a covering or layer: stripping wallpaper
striping = marking with stripes: striping the parking lot

bidding = offering a price; a command: at her bidding
biding = waiting: biding his time

very = extremely, to a high degree: very cold
vary = to differ or change: prices vary
wary = cautious: wary of strangers
weary = tired: weary travelers

signed = wrote one's name on: signed the letter
singed = burned slightly at the edge: singed hair

belief = a noun, something held as true: a firm belief
believe = a verb, to accept as true: I believe you

relief = a noun, ease from pain or worry: a sigh of relief
relieve = a verb, to ease or free from: relieve the pain

grief = a noun, deep sorrow: overcome with grief
grieve = a verb, to feel deep sorrow: grieve for a friend

proof = a noun, evidence: proof of age
prove = a verb, to show to be true: prove your case

life = a noun, the state of being alive: a long life
live = a verb, to be alive or to dwell: live in Paris

teeth = plural of tooth: brush your teeth
teethe = of a baby, to grow teeth: the baby is teething

wreath = a ring of flowers or leaves: a holiday wreath
wreathe = to encircle or cover: wreathed in smiles

sheath = a case for a blade: a knife in its sheath
sheathe = to put into a sheath or cover: sheathe the sword

soothe = to calm or ease: soothe a crying baby
sooth = truth, an old word: in sooth

corporation = a company recognized in law as one body: a large corporation
cooperation = working together: thanks for your cooperation

difference = the way in which things are unlike: a big difference
deference = polite respect: in deference to her wishes

pasture = grassland for grazing animals: sheep in the pasture
pastor = a minister in charge of a church: the pastor gave a sermon

literal = taking words in their usual or exact sense: a literal translation
literary = relating to literature: a literary prize
literate = able to read and write: a literate population

marinade = a noun, a sauce for soaking food before cooking: a lemon marinade
marinate = a verb, to soak food in a marinade: marinate the chicken

respectable = decent and proper: a respectable job
respectful = showing respect: a respectful silence
respective = belonging to each one separately: their respective homes

sculpture = a work of art carved or modeled in three dimensions: a bronze sculpture
sculptor = an artist who makes sculptures: the sculptor Rodin

excited = eager and enthusiastic: excited about the trip
exited = went out: she exited the building

below = lower than, under: below the surface
bellow = to shout in a deep loud voice: the sergeant bellowed

carousel = a merry-go-round; a rotating conveyor: the baggage carousel
carousal = a noisy drinking party: a night of carousal

context = the setting that gives meaning to words or events: out of context
content = what something holds; as an adjective, satisfied: the content of a book
contest = a competition; to dispute: a singing contest

contract = a binding agreement; to shrink: sign a contract
contact = touching, or communication: stay in contact

decedent = in law, a person who has died: the decedent's estate
descendant = a person who comes from a given ancestor: a descendant of kings

defer = to put off, or to yield to another's judgment: defer payment
deter = to discourage from acting: locks deter thieves
differ = to be unlike, or to disagree: opinions differ

desperate = having lost hope; in great need: desperate for help
disparate = essentially different: disparate cultures

elapse = of time, to pass: an hour elapsed
lapse = a brief failure; to end or expire: a lapse of memory
relapse = to fall back into illness or a bad habit: she relapsed after a week

elegy = a sad poem, often for the dead: an elegy for a friend
eulogy = a speech of praise, often at a funeral: she gave the eulogy

formally = in an official or ceremonious way: formally dressed; formally charged
formerly = in the past: formerly a bank

hotel = a building offering rooms to travelers: a hotel room
hostel = cheap shared lodging: a youth hostel
hostile = unfriendly, opposed: a hostile crowd

reality = the state of things as they actually are: face reality
realty = real estate, property in land and buildings: a realty company

rebound = to bounce back: prices rebounded
redound = to bring credit or harm in the end: it will redound to your credit

tenor = the general sense; a high male voice: the tenor of the talk
tenure = holding an office or a secure post: tenure at the university

topography = the shape and features of land: hilly topography
typography = the style and arrangement of printed type: clean typography
topology = how parts are arranged and connected, as in a network; a branch of math: a star topology

trustee = a person who manages property for others: a board of trustees
trusty = reliable, an old-fashioned word: my trusty bike

affluent = wealthy: an affluent suburb
effluent = liquid waste: factory effluent

attitude = a way of thinking or behaving: a positive attitude
altitude = height above sea level: flying at high altitude
aptitude = a natural ability: an aptitude for music

cease = to stop: cease fire
seize = to grab or take by force: seize the moment
siege = the surrounding of a place to force surrender: the city was under siege

clamor = a loud confused noise or demand: a clamor for change
clamber = to climb awkwardly: clamber over rocks

clench = to close tightly: clench your fist
clinch = to settle decisively: clinch the deal

crevice = a narrow crack: a crevice in the wall
crevasse = a deep crack in a glacier: fell into a crevasse

deathly = like death: a deathly silence
deadly = able to kill: a deadly poison

deduce = to reach a conclusion by reasoning: deduce the answer
deduct = to subtract: deduct the tax

deficient = lacking something needed: deficient in iron
defective = faulty: a defective part

demure = modest and shy: a demure smile
demur = to object or hesitate: he demurred at the price

disposition = temperament; an arrangement: a cheerful disposition
deposition = in law, sworn testimony taken out of court; also removal from office: give a deposition

diagnosis = the identification of an illness: a diagnosis of diabetes
prognosis = a forecast of how an illness will develop: the prognosis is good

entitled = having a right to something; also, like titled, having as a title: entitled to a refund
titled = having a title: a book titled Emma

arrant = complete, utter: arrant nonsense
errant = straying, or erring: an errant child

evolve = to develop gradually: species evolve
involve = to include or affect: the job involves travel

exasperate = to annoy greatly: his delays exasperate me
exacerbate = to make worse: stress exacerbates pain

expeditious = quick and efficient: an expeditious reply
expedient = convenient, though perhaps not right: an expedient choice

expiate = to make amends for: expiate a sin
expatiate = to speak or write at length: expatiate on a theme

foment = to stir up trouble: foment rebellion
ferment = to change chemically through yeast or bacteria; unrest: grapes ferment

forgo = to do without: forgo dessert
forego = to go before; often used for forgo: the foregoing rules

fortunate = lucky: a fortunate escape
fortuitous = happening by chance, not necessarily lucky: a fortuitous meeting

gourmet = a judge of fine food and drink: a gourmet who knows her wines
gourmand = a person who loves to eat, often too much: a gourmand's appetite

hone = to sharpen or refine: hone your skills; for close in, write home in
home = a place where one lives; home in on, to close in on a target: home in on the cause

hanged = past tense and participle of hang when a person is executed: he was hanged
hung = past tense and participle of hang in all other senses: the picture hung on the wall

hearty = warm and enthusiastic; filling: a hearty meal
hardy = robust, able to survive hard conditions: hardy plants

impracticable = impossible to carry out: an impracticable scheme
impractical = not sensible or useful in practice: impractical shoes

inept = clumsy, without skill: an inept attempt
inapt = not suitable: an inapt remark

indigenous = native to a place: indigenous plants
indigent = poor, needy: indigent patients
indignant = angry at unfair treatment: indignant at the insult

iniquity = wickedness: a den of iniquity
inequity = unfairness: income inequity

inhabit = to live in: birds inhabit the island
inhibit = to restrain or hinder: fear inhibits growth

install = to put in place for use: install software
instill = to put an idea or feeling gradually into the mind: instill discipline

interstate = between states: an interstate highway
intrastate = within one state: intrastate trade
intestate = without a valid will: she died intestate

juncture = a point in time, especially a critical one: at this juncture
junction = a place where things join: a railroad junction

laudable = deserving praise: a laudable aim
laudatory = expressing praise: a laudatory review

magnate = a wealthy, powerful businessperson: an oil magnate
magnet = an object that attracts iron: a fridge magnet

materiel = military equipment and supplies: troops and materiel
material = the matter something is made of; relevant: raw material

misogynist = a person who hates women: a known misogynist
misanthrope = a person who dislikes people in general: a bitter misanthrope

obsolete = no longer used: obsolete machines
obsolescent = going out of use: obsolescent technology

odious = hateful: an odious task
odorous = having a smell: odorous flowers

ostentatious = showy, meant to impress: an ostentatious car
ostensible = apparent, stated but perhaps not true: the ostensible reason

overt = done openly: overt hostility
covert = secret: a covert operation

premiere = a first performance: the film's premiere
premier = first in importance; a prime minister: the premier event

presumptuous = too bold, overstepping: a presumptuous request
presumptive = taken as likely until shown otherwise: the presumptive nominee

purview = the range of authority or concern: within our purview
preview = an advance showing: a film preview

protege = a person guided and helped by a mentor: her protege
prodigy = a person with exceptional talent, often young: a chess prodigy

ravage = to destroy or damage badly: ravaged by war
ravish = to fill with delight; also to seize by force: ravished by the music

regime = a government or system of rule: a military regime
regimen = a set plan of diet or treatment: a strict regimen
regiment = a military unit: an infantry regiment

restive = impatient and hard to control: a restive crowd
restless = unable to rest or keep still: a restless night

reverend = a title of the clergy: the Reverend Jane Smith
reverent = showing deep respect: a reverent hush

skeptic = a person who doubts: a climate skeptic
septic = infected with bacteria: a septic wound

seasonal = depending on the season: seasonal work
seasonable = suited to the season, or timely: seasonable weather

sewage = waste matter carried in sewers: raw sewage
sewerage = a system of sewers: the town's sewerage

staunch = loyal and committed; also a variant of stanch, to stop a flow: a staunch ally
stanch = to stop a flow, especially of blood; the usual US spelling of the verb: stanch a wound

stimulus = something that causes a reaction: a stimulus to growth
stimulant = a substance that raises activity: caffeine is a stimulant

systematic = done by a method or plan: a systematic search
systemic = affecting a whole system: a systemic problem

tact = skill in handling people: handled with tact
tack = a small nail; a course of action: change tack

temerity = reckless boldness: had the temerity to ask
timidity = lack of courage or confidence: overcome his timidity

titillate = to excite pleasantly: titillate the audience
titivate = to spruce up: titivate the room

translucent = letting light through but not clear images: translucent glass
transparent = clear enough to see through: transparent plastic

turgid = swollen; of style, pompous: turgid prose
turbid = cloudy, muddy: turbid water

wrangle = to argue noisily; to herd animals: wrangle over money
wangle = to get by trickery or persuasion: wangle an invitation

wistful = sadly longing: a wistful look
wishful = based on wishes rather than facts: wishful thinking

farther = at a greater physical distance: walk farther
further = to a greater degree or extent; also additional: further delays

amount = a quantity of something you cannot count: a large amount of sand
number = a count of things you can count: a large number of grains

between = in the space or relation of two: between you and me
among = in the midst of three or more: among friends
amongst = chiefly British for among; American writing prefers among: among friends

bring = to carry toward the speaker: bring it here
take = to carry away from the speaker: take it with you
fetch = to go and get and bring back: fetch the doctor

borrow = to take something for a while, to be returned: borrow a pen
lend = to give something for a while, to be returned: lend me a pen
loan = a sum lent, or a thing lent; in US usage also to lend: a bank loan
lone = alone, single: a lone rider

can = to be able to: I can swim
may = to be allowed to; also shows possibility: may I leave?; it may rain

economic = relating to the economy: economic growth
economical = thrifty, not wasteful: an economical car

electric = powered by or producing electricity: an electric car
electrical = concerned with electricity in general: electrical engineering
electronic = using circuits such as microchips: electronic devices

envy = a noun, the wish for what another has; as a verb, to feel it: green with envy
jealousy = fear of losing what one has to a rival; also envy: a fit of jealousy
envious = an adjective, full of envy for what someone else has: envious of her success
jealous = fearful of a rival; also envious: a jealous husband

forceful = strong and assertive: a forceful speech
forcible = done by physical force: forcible entry

healthy = well and free of illness; strong: a healthy child
healthful = good for the health: a healthful diet

majority = more than half of the total: a clear majority
plurality = in US use, the largest share of votes when under half: won by a plurality

masterful = powerful and commanding: a masterful leader
masterly = showing great skill: a masterly performance

notable = worthy of attention: a notable event
noticeable = easily seen or noticed: a noticeable stain
notorious = famous for something bad: a notorious criminal
infamous = well known for wickedness: an infamous tyrant

noxious = harmful, poisonous: noxious fumes
obnoxious = very unpleasant or offensive: an obnoxious guest

official = authorized, formal: an official report
officious = too eager to give orders or help: an officious clerk

partly = in part, to some extent: partly cloudy
partially = not completely; also with favoritism: partially cooked

percent = out of every hundred, used with a number: 40 percent
percentage = a proportion out of a hundred, without a number: a large percentage

pitiful = deserving pity; also contemptibly poor: a pitiful effort
pitiable = deserving pity, without the scorn that pitiful can carry: a pitiable state

presently = soon; in US use also now: the doctor will see you presently
currently = at the present time: currently out of stock

proved = past tense and past participle of prove: she proved it
proven = a past participle of prove, common as an adjective: a proven method

reactive = responding to events rather than planning: a reactive approach
reactionary = opposed to social or political change: reactionary views

refute = to prove wrong: refute the claim
rebut = to argue against, without necessarily proving wrong: rebut the charge

tasty = having a good flavor: a tasty pie
tasteful = showing good taste: tasteful decor

antisocial = harmful to society, or avoiding company: antisocial behavior
unsociable = not enjoying the company of others: an unsociable neighbor
unsocial = of hours, outside normal working time, in British use: unsocial hours
sociable = friendly, liking company: a sociable cat
social = relating to society or to company: social class; a social evening

await = to wait for, taking its object with no for: await your reply
wait = to stay until something happens: wait for me
weight = how heavy something is; a burden: lose weight; a weight off my mind

alternate = every other one; to take turns; in US use also an alternative: on alternate days
alternative = another option: an alternative route

alternately = by turns, one after the other: alternately hot and cold
alternatively = as another option: alternatively, take the bus

ambiguous = having more than one possible meaning: an ambiguous reply
ambivalent = having mixed feelings: ambivalent about the move

anxious = worried, uneasy: anxious about the test
eager = keen, looking forward to: eager to start

assume = to suppose without proof: I assume you agree
presume = to suppose on good grounds; also to be bold: I presume you're Dr. Li

bemused = puzzled, bewildered, rather than amused: a bemused look
amused = entertained: amused by the joke

childish = silly and immature: a childish tantrum
childlike = innocent, like a child in a good way: childlike wonder

classic = of the highest quality, or typical: a classic mistake
classical = of ancient Greece and Rome, or of serious music: classical music

mutual = felt or done by each toward the other: mutual respect
common = shared by two or more, or ordinary: a common interest

compulsory = required by law or rules: compulsory vaccination
compulsive = unable to stop oneself: a compulsive gambler

concave = curving inward like a bowl: a concave lens
convex = curving outward like a dome: a convex mirror

condone = to accept or overlook a wrong: we cannot condone cheating
condemn = to express strong disapproval of: condemn the attack

contagious = spread from person to person by contact: a contagious rash
infectious = caused by germs, however they spread; also catching: an infectious laugh

convince = to make someone believe: convince them it's true
persuade = to make someone act or agree: persuade them to come

decimate = to destroy a large part of; first meant to kill one in ten: disease decimated the herd
devastate = to ruin completely; to overwhelm: devastated by the news

disc = a flat round object; in US use, mainly optical and sound media: a compact disc
disk = the usual US spelling of disc; always for computer storage: a hard disk

elder = older, of people in a family or group, never followed by than: my elder sister
older = of greater age: older than me

emotional = having or showing strong feelings: an emotional farewell
emotive = arousing strong feelings: an emotive issue

exhaustive = complete, covering everything: an exhaustive list
exhausting = very tiring: an exhausting day

fearful = afraid: fearful of the dark
fearsome = frightening: a fearsome beast

feasible = able to be done: a feasible plan
possible = able to exist or happen: anything is possible

ironic = contrary to what was expected, often wryly: an ironic twist; coincidence is not irony
coincidental = happening by chance at the same time: a coincidental meeting

irritate = to annoy: his tone irritated me
aggravate = to make worse; informally, to annoy: aggravate an injury

meantime = a noun, the time between: in the meantime
meanwhile = an adverb, at the same time or in the time between: meanwhile, the bus left

negligent = careless in one's duty: a negligent driver
negligible = too small to matter: a negligible cost

sensitivity = the quality of being easily affected: sensitivity to light
sensibility = the capacity to feel, or refined taste: artistic sensibility

lessee = the person who takes a lease, the tenant: the lessee pays the rent
lessor = the person who grants a lease, the landlord: the lessor owns the building
lesser = smaller or less important: the lesser of two evils

mortgagor = the borrower who gives a mortgage on a property: the mortgagor defaulted
mortgagee = the lender to whom a property is mortgaged: the bank is the mortgagee

licensee = the holder of a license: the licensee may sell the product
licensor = the party who grants a license: the licensor keeps the patent

payee = the person to whom money is paid: the payee of the check
payer = the person who pays: the payer of the bill

warranty = a written promise to repair or replace a product: under warranty
guarantee = a formal assurance; to promise: a money-back guarantee
guaranty = in law, a promise to answer for another's debt: a written guaranty

therefore = for that reason: I think, therefore I am
therefor = in legal use, for that or for it: payment therefor

parole = early release of a prisoner on conditions: released on parole
parol = in law, given by word of mouth, not written: parol evidence

decree = an official order: a royal decree
degree = a unit of measure; a level; an academic title: a degree in law

juror = a member of a jury: the jurors were sworn in
jurist = an expert in law, often a judge: a respected jurist

testimony = a formal statement given as evidence: sworn testimony
testament = proof of something; a will: a testament to her skill

correspondent = a person who writes letters or reports news: a war correspondent
correspondence = letters and emails exchanged; a match between things: business correspondence
correspondents = people who write letters or report news: foreign correspondents

hypothesis = a proposed explanation to be tested: test the hypothesis
hypotheses = plural of hypothesis: competing hypotheses

analysis = a detailed examination: a data analysis
analyses = plural of analysis: several analyses

criterion = one standard for judging: the main criterion
criteria = plural of criterion: the criteria for entry

phenomenon = an observed fact or event: a natural phenomenon
phenomena = plural of phenomenon: strange phenomena

medium = a means of communication; middle: a medium of expression
media = plural of medium; the press and broadcasting: the news media

alumnus = a former male student of a school: an alumnus of Yale
alumni = former students of a school, men or mixed: alumni events
alumna = a former female student of a school: an alumna of Smith College
alumnae = former female students of a school: the alumnae of the college

bacterium = one single-celled microorganism: a single bacterium
bacteria = plural of bacterium: harmful bacteria

crisis = a time of great danger or difficulty: a crisis of confidence
crises = plural of crisis: several crises at once

stratum = one layer, of rock or of society: a stratum of clay
strata = plural of stratum: rock strata

qualitative = concerned with quality or kind: qualitative research
quantitative = concerned with quantity or numbers: quantitative data

premise = a statement from which a conclusion is drawn: a false premise
premises = a building and its land; also plural of premise: no smoking on the premises

reference = a mention or a source; a letter of recommendation: a reference book
reverence = deep respect: reverence for life

morality = principles of right and wrong: public morality
mortality = being mortal; the death rate: infant mortality

ethnic = relating to a people sharing a culture or origin: ethnic groups
ethic = a set of moral principles: the work ethic

concurrent = happening at the same time: concurrent sentences
consecutive = following one after another: three consecutive wins

homonym = a word spelled or sounded like another but different in meaning: bear and bear
homophone = a word that sounds like another but differs in meaning: to, too and two
homograph = a word spelled like another but different in meaning: lead and lead

elementary = basic, simple: elementary school
elemental = basic and powerful, like the forces of nature: elemental fury
alimentary = relating to food and digestion: the alimentary canal

amiable = friendly, good-natured: an amiable host
amicable = without ill will, peaceful: an amicable divorce

opposite = facing, or completely different: the opposite side
apposite = apt, well suited: an apposite quote

aesthetic = concerned with beauty: aesthetic appeal
ascetic = strictly self-denying: an ascetic life

beneficent = doing good: a beneficent ruler
benevolent = well-meaning and kindly: a benevolent smile

ceremonial = of a ceremony, formal: a ceremonial sword
ceremonious = very formal and polite: a ceremonious bow

chronic = lasting a long time: chronic pain
acute = severe and sudden; also sharp: acute pain

compel = to force: compelled to resign
impel = to drive or urge on: impelled by curiosity

complacent = smugly satisfied: complacent about safety
complaisant = willing to please: a complaisant host

comprehensive = complete, including everything: a comprehensive guide
comprehensible = able to be understood: a comprehensible text

confirm = to establish as true or definite: confirm the reservation
conform = to comply with rules or standards: conform to the dress code

dilute = to weaken by adding liquid: dilute the juice
dilate = to widen: pupils dilate in the dark

diverse = varied: a diverse group
divers = several, an old word; also people who dive: pearl divers

egoist = a person who puts self-interest first: a cold egoist
egotist = a person who talks too much about himself or herself: a boastful egotist

exceptional = unusually good, or unusual: an exceptional talent
exceptionable = open to objection: an exceptionable remark

flagrant = shocking and obvious: a flagrant foul
blatant = done openly and shamelessly: a blatant lie
fragrant = having a pleasant smell: fragrant roses

forbidding = unfriendly or threatening in appearance: a forbidding sky
foreboding = a feeling that something bad will happen: a sense of foreboding

infest = to overrun in large numbers: infested with rats
infect = to pass a disease to: infected with the flu

invade = to enter by force: invade a country
evade = to escape or avoid: evade taxes

liquor = strong alcoholic drink: hard liquor
liqueur = a sweet flavored alcoholic drink: an orange liqueur

lusty = strong and full of life: a lusty cry
lustful = full of sexual desire: a lustful glance

meretricious = showy but without real value: meretricious glitter
meritorious = deserving praise or reward: meritorious service

naturalist = an expert on plants and animals: the naturalist Darwin
naturist = a nudist: a naturist beach

tantamount = equal in effect to: tantamount to a lie
paramount = more important than anything else: safety is paramount

parley = a talk between enemies under truce: call a parley
parlay = to turn a small gain into a larger one: parlay a win into fame

preemptive = acting first to prevent something: a preemptive strike
peremptory = allowing no discussion: a peremptory order

perspicacious = shrewd, quick to understand: a perspicacious critic
perspicuous = clearly expressed: a perspicuous account

squash = to crush or squeeze flat: squash the box
quash = to reject as invalid; to suppress: quash a verdict

sanction = to approve; also to penalize, the opposite; avoid where unclear: sanctioned by the board

peruse = to read carefully; its use for a quick look is widely avoided: peruse the contract

contemporary = of the present day, or of the same period as something else: contemporary art
contemporaneous = existing at the same time: contemporaneous records

everyday = an adjective, ordinary: everyday clothes; each day is every day, two words

sometimes = on some occasions: sometimes I walk
sometime = at an unstated time; also former; some time, two words, is a while: call me sometime

raise = to lift or increase something: raise your hand
rise = to go up by itself: the sun rises
arise = to come into being: problems arise
raze = to destroy completely, to the ground: razed by fire

enquire = mainly British, to ask: enquire at the desk
inquire = to ask, or to investigate formally: inquire into the matter

capacity = the amount that can be held: a capacity of 200
capability = the ability to do something: nuclear capability

consequently = as a result: he overslept and consequently was late
subsequently = afterward, later: subsequently she moved abroad

amend = to change or improve, especially formally: amend the law
emend = to correct a text: emend the manuscript

astronomy = the science of stars, planets and space: study astronomy
astrology = the belief that the stars influence human affairs: astrology charts

award = a prize or sum given for merit or by a court: an award for bravery
reward = something given in return for a service or effort: a reward for the lost dog

blond = fair-haired; the usual spelling for men and as an adjective: blond hair
blonde = a fair-haired woman; also fair-haired in British use: a tall blonde

disbar = to expel a lawyer from the legal profession: disbarred for fraud
debar = to exclude or shut out: debarred from bidding

legislation = laws, or the making of laws: new legislation
legislature = the body that makes laws: the state legislature

admission = the act of letting in; a confession: admission of guilt
admittance = permission to enter a place: no admittance

adopted = of a child, taken legally into a family: an adopted son
adoptive = of parents, having adopted a child: adoptive parents

avert = to turn away, or to prevent: avert your eyes; avert disaster
divert = to turn aside or amuse: divert traffic
advert = short for advertisement, mainly British; also to refer: advert to a point

bias = an unfair preference, a noun: a bias against women
biased = showing bias, an adjective: a biased referee

prejudice = a noun, an unfair opinion formed in advance: racial prejudice
prejudiced = an adjective, having a prejudice: prejudiced against cats

commensurate = in proportion, matching: pay commensurate with experience
commiserate = to express sympathy: commiserate with the losers

consensus = general agreement: reach a consensus
census = an official count of a population: the 2020 census

copyright = the exclusive legal right to copy, publish and sell a work: copyright law
copywriter = a person who writes advertising text: a freelance copywriter

criticism = finding fault; also a judgment of merit: harsh criticism
critique = a detailed critical review: a critique of the book

dependent = relying on; in US use also a person supported by another: dependent on aid
dependant = mainly British, a person supported by another: allowances for dependants
dependence = the state of relying on someone or something: dependence on oil
dependents = people supported by another, such as children: claim two dependents

desolate = empty and bleak; very lonely: a desolate landscape
dissolute = indulging in vice: a dissolute life

dominant = an adjective, most powerful: the dominant partner
dominate = a verb, to control or rule: dominate the market

emergency = a serious sudden situation needing action: in an emergency, call 911
emergence = the process of coming out or becoming known: the emergence of new leaders

epidemic = a disease spreading quickly to many people in one area: a flu epidemic
endemic = regularly found in a certain place or people: endemic malaria
pandemic = a disease spreading across many countries or the world: a global pandemic

expatriate = a person living outside their own country: American expatriates in Paris
ex-patriot = a former patriot; usually a slip for expatriate: an American expatriate

homely = in US use, plain-looking; in British use, cozy: a homely face
homey = cozy and comfortable, like home: a homey kitchen

imperious = arrogant and domineering: an imperious tone
imperial = of an empire or emperor: imperial Rome

inhuman = lacking human qualities, very cruel: inhuman treatment
inhumane = lacking compassion: inhumane conditions

momentary = lasting a moment: a momentary lapse
momentous = of great importance: a momentous decision
momentarily = for a moment; in US use also in a moment: he paused momentarily

abstruse = hard to understand: abstruse theories
obtuse = slow to understand; of an angle, between 90 and 180 degrees: an obtuse angle

perceptive = quick to notice and understand: a perceptive critic
perceptible = able to be noticed: a perceptible change

picture = an image or painting: take a picture
pitcher = a jug; the baseball player who throws: a pitcher of water

quality = how good something is: high quality
quantity = how much or how many: a large quantity

recent = happening not long ago: recent news
resent = to feel bitter about: resent the decision

resource = a supply or asset to draw on: natural resources
recourse = a source of help, or the use of it: without recourse to law

temporal = relating to time; also worldly: temporal power
temporary = lasting for a limited time: a temporary job

tenacious = holding firmly, persistent: a tenacious fighter
tenuous = thin, weak: a tenuous link

vicious = cruel and violent: a vicious attack
viscous = thick and sticky: viscous oil

aboard = on a ship, plane or train: all aboard
abroad = in or to a foreign country: study abroad

affection = fondness: deep affection
affectation = a pretended manner meant to impress: an affectation of boredom

better = of higher quality; comparative of good: a better idea
bitter = sharp-tasting; resentful: a bitter pill
bettor = a person who bets: the bettors lost

comical = funny: a comical hat
conical = shaped like a cone: a conical hat

create = to bring into being: create a website
crate = a wooden box for transport: a crate of apples

expensive = costing a lot: an expensive watch
extensive = covering a large area or range: extensive damage

fiance = a man engaged to be married; also written with an acute accent: her fiance
fiancee = a woman engaged to be married; also written with an acute accent: his fiancee

important = of great value or effect: an important meeting
impotent = powerless; unable to perform sexually: impotent rage

insect = a small animal with six legs and a body in three parts: an insect bite
incest = sex between close relatives: laws against incest

message = a piece of information sent: leave a message
massage = rubbing the body to ease tension: a back massage

organism = a living being: a single-celled organism
orgasm = the peak of sexual pleasure: reach orgasm

popular = liked by many: a popular song
poplar = a tall, fast-growing tree: a row of poplars

put = to place: put it down
putt = in golf, a light stroke toward the hole; to make one: sink a putt

wedding = a marriage ceremony: a June wedding
weeding = removing weeds: weeding the garden

rapport = a good understanding between people: build rapport
report = an account of events; to tell: an annual report

resume = to begin again: resume work; résumé, with accents, is a summary of one's career

damage = physical harm: storm damage
damages = money awarded by a court for loss or injury: sue for damages

last = final, or coming after all others: the last page
latest = most recent: the latest news

penultimate = next to last, not an emphatic ultimate: the penultimate chapter
ultimate = final, or the greatest: the ultimate goal

oversight = an error of omission; also supervision; avoid it where both fit: a costly oversight

nonplussed = so surprised one cannot react: nonplussed by the question; avoid it for unbothered

fulsome = excessive and insincere; also lavish, a sense careful writers avoid: fulsome praise

travesty = an absurd or distorted imitation: a travesty of justice
tragedy = a terrible event; a serious drama with a sad end: a Greek tragedy

liquidate = to close a business and sell its assets; to pay off a debt: liquidate the firm
liquefy = to make or become liquid: the gas liquefies under pressure

shareholder = a person who owns shares in a company: a meeting of shareholders
stakeholder = anyone with an interest in an enterprise or project: consult the stakeholders

indict = to charge formally with a crime, said in-DITE: indicted for fraud
indite = to write or compose, an old word: indite a letter

accessory = an extra item; one who helps commit a crime: an accessory to murder
accessary = an old spelling of accessory in its legal sense: an accessary to the crime

probate = the legal proving of a will: the will is in probate
probation = a trial period; release of an offender under supervision: on probation

plaintiff = the person who brings a lawsuit: the plaintiff sued for damages
plaintive = sad and mournful: a plaintive cry

palpate = to examine by touch, as a doctor does: palpate the abdomen
palpitate = to beat rapidly, of the heart: her heart palpitated

ileum = the last part of the small intestine: inflammation of the ileum
ilium = the upper part of the hip bone: a fracture of the ilium

dysphagia = difficulty in swallowing: dysphagia after a stroke
dysphasia = difficulty in producing or understanding speech after brain damage: therapy for dysphasia

hypertension = high blood pressure: treated for hypertension
hypotension = low blood pressure: dizzy from hypotension

infarction = death of tissue when its blood supply is cut off: a myocardial infarction
infraction = a breaking of a rule or law: a minor infraction

plantar = of the sole of the foot: plantar fasciitis
planter = a container for plants; one who plants: a terra-cotta planter

stent = a small tube placed in a vessel to hold it open: a heart stent
stint = a period of work or duty: a stint in the army

algorithm = a set of steps for solving a problem: a sorting algorithm
logarithm = the power to which a base must be raised to give a number: the logarithm of 100

cosign = to sign jointly, taking on shared liability: cosign a loan
cosine = a ratio in trigonometry: the cosine of an angle

absorb = to take in or soak up: a sponge absorbs water
adsorb = to hold molecules on a surface: charcoal adsorbs gases

data = facts or figures, with a singular or plural verb: the data is clear; the data show
datum = one piece of data, or a reference point in surveying: a single datum

gauntlet = an armored glove; a double line of attackers: throw down the gauntlet; run the gauntlet
gantlet = a rare variant of gauntlet, mostly in one phrase: run the gantlet

toward = in the direction of, the American form: walk toward the door
towards = chiefly British for toward; American writing prefers toward: walk toward the door

gray = the color between black and white, the American spelling: gray hair
grey = the British spelling of gray: grey skies

practice = habit or exercise; a doctor's business; in US use also the verb: practice daily
practise = the British spelling of the verb practice: practise the piano

license = a permit; to permit, the American spelling of both: a driver's license
licence = the British spelling of the noun license: a driving licence

tire = to grow weary; a rubber cover on a wheel, the US spelling: a flat tire
tyre = the British spelling of tire, the wheel cover: a flat tyre

curb = to restrain; the edge of a sidewalk, the US spelling: curb spending
kerb = the British spelling of curb, the edge of a sidewalk: park by the kerb

program = a plan, a broadcast show or software, the American spelling: a TV program
programme = the British spelling of program, except for software: a TV programme

story = a tale or account; a floor of a building in US use: a ten-story building
storey = the British spelling of story, a floor of a building: a two-storey house

anyway = in any case, regardless: I'll go anyway
anyways = an informal form; formal writing keeps anyway: anyway, let's go

supposedly = as is said or believed: supposedly the best in town
supposably = a rare word meaning conceivably; for as is said, write supposedly: supposedly the best

eachother = not a word; write each other, two words: they help each other

aswell = not a word; write as well, two words: she came as well

infact = not a word; write in fact, two words: in fact, it worked

everytime = not standard; write every time, two words: every time I call, she's out

noone = not a word; write no one, two words: no one came

encase = to enclose in a case or cover: encased in ice
incase = not standard; write in case (if) or encase (to enclose): in case it rains

utmost = greatest, most extreme: of the utmost importance
upmost = a variant of uppermost; for greatest, write utmost: of the utmost importance

y'all = you all, in Southern US speech: y'all come back
ya'll = a misspelling of y'all, which is short for you all: are y'all coming?

distinct = clearly separate or noticeable: a distinct smell
distinctive = typical of one thing and marking it out: a distinctive voice

delegate = to hand a task to another; a representative: delegate the work
relegate = to move to a lower rank or place: relegated to the back room

politic = wise and shrewd in action: it seemed politic to wait
political = of government or public affairs: a political party

already = by now or before now; all ready, two words, means fully prepared: already gone

altogether = completely, or in total: altogether wrong; all together means as a group

awhile = for a short time, an adverb: stay awhile; after for, write a while

anymore = any longer, in negative sentences: I don't go anymore; any more means more of it

maybe = perhaps: maybe tomorrow; as a verb phrase write may be: it may be late

everyone = every person: everyone agreed; every one, two words, means each one

onto = to a position on: jump onto the table; but hold on to it, where on goes with hold

apart = separated by distance or time: miles apart; a part, two words, is a piece

login = a noun, the act or details of signing in: your login; the verb is log in

setup = a noun, an arrangement: the office setup; the verb is set up

backup = a noun or adjective, a copy or support: a backup drive; the verb is back up

workout = a noun, a session of exercise: a morning workout; the verb is work out

checkout = a noun, the place or act of paying: the checkout line; the verb is check out

follow-up = a noun or adjective: a follow-up call; the verb is follow up, two words

remuneration = payment for work or services: remuneration of $50,000 a year
renumeration = usually a slip for remuneration, payment for work: fair remuneration

mischievous = playfully naughty, said MIS-chuh-vus: a mischievous grin
mischievious = a misspelling; write mischievous: a mischievous grin

height = how tall or high something is: the height of the wall
heighth = not standard; write height: the height of the wall

espresso = strong coffee made by forcing hot water through fine grounds: a double espresso
expresso = a misspelling; write espresso: a double espresso

reckless = careless of danger or of the results of an act: reckless driving
wreckless = a misspelling of reckless, careless of danger: charged with reckless driving

segue = a smooth move from one topic or piece to the next, said SEG-way: a neat segue
segway = a misspelling of segue, a smooth shift (Segway is a scooter brand): a neat segue

gamut = the full range of something: run the gamut of emotions
gambit = an opening move meant to win an advantage; for full range, write gamut: an opening gambit

flak = antiaircraft fire; harsh criticism: she took flak for the decision
flack = a press agent or publicist (informal); for criticism, write flak: a studio flack

into = to the inside of: walk into the room; but log in to a site, where in goes with log

