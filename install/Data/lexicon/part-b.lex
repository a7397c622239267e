affect = to influence or change something: the news affected her mood
effect = a result; as a verb, to bring about: side effects; to effect a change

accept = to take what is offered or agree to it: accept the offer
except = apart from, leaving out: everyone except Tom
expect = to think something will happen: we expect rain

adverse = harmful or unfavorable: adverse weather, adverse effects
averse = unwilling, having a dislike: not averse to hard work

elicit = to draw out a reply or reaction: elicit a response
illicit = not allowed by law or custom: illicit trade

eminent = famous and respected: an eminent surgeon
imminent = about to happen: an imminent storm
immanent = present within, inherent: a spirit immanent in nature

allusion = an indirect reference: an allusion to Shakespeare
illusion = a false idea or a deceptive appearance: an optical illusion
delusion = a firmly held false belief: delusions of grandeur

ensure = to make certain that something happens: ensure the door is locked
insure = to cover with an insurance policy: insure the car
assure = to tell someone firmly so as to remove doubt: I assure you it works

precede = to come before: the storm preceded the flood
proceed = to go on or continue: please proceed to gate 4
proceeds = money brought in by a sale or event: the proceeds go to charity

precedent = an earlier case taken as a guide: set a precedent
president = the head of a state or an organization: the club president
precedence = priority in order or rank: safety takes precedence

persecute = to treat cruelly, especially for beliefs: persecuted for their faith
prosecute = to take legal action against: prosecuted for fraud

advice = a noun, an opinion on what to do: good advice
advise = a verb, to give advice: I advise you to wait

device = a noun, a tool or gadget: a mobile device
devise = to plan or invent; in law, to leave land by will: devise a plan

prophecy = a noun, a prediction: the prophecy came true
prophesy = a verb, to predict: to prophesy doom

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

emigrant = a person who leaves their country to settle abroad
immigrant = a person who has come to live in a new country
migrant = a person or animal that moves from place to place: migrant workers

eligible = qualified or allowed: eligible to vote
illegible = impossible to read: illegible handwriting
legible = clear enough to read: legible print

conscience = the inner sense of right and wrong: a guilty conscience
conscious = awake and aware: conscious of the risk
conscientious = careful and thorough in doing one's duty: a conscientious worker

desert = dry barren land; as a verb, to abandon: the Sahara desert; desert a post
dessert = the sweet course after a meal: ice cream for dessert

decent = respectable or good enough: a decent salary
descent = a way or act of going down; also ancestry: a steep descent
dissent = disagreement with an official view: voices of dissent

quiet = making little or no noise: a quiet street
quite = completely, or fairly: quite right; quite good
quit = to stop or leave: quit smoking

later = afterwards, at a later time: see you later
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

bath = a noun, a wash or the tub: take a bath
bathe = a verb, to wash or swim: bathe the baby

ingenious = clever and inventive: an ingenious device
ingenuous = innocent and trusting: an ingenuous smile
disingenuous = not sincere, pretending to know less: a disingenuous excuse

deprecate = to express disapproval of: he deprecated the plan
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

censure = strong official criticism: a vote of censure
censor = to remove banned content; one who does so: censor the film
sensor = a device that detects light, heat or motion: a motion sensor

collaborate = to work together: collaborate on a book
corroborate = to confirm with evidence: corroborate his story

comprise = to consist of: the set comprises six cups
compose = to make up, to form: six cups compose the set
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

enervate = to weaken, to drain of energy: enervated by the heat
energize = to fill with energy: energized by the win

envelop = a verb, to wrap or surround: fog enveloped the town
envelope = a noun, a paper cover for a letter: seal the envelope

epitaph = words written on a tombstone
epithet = a descriptive name, or a term of abuse: Ivan the Terrible
epigram = a short witty saying
epigraph = a quotation at the start of a book or chapter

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

imply = to suggest without saying: he implied I was late
infer = to conclude from evidence: I inferred he was angry

incredible = hard to believe, amazing: an incredible view
incredulous = unwilling to believe: an incredulous look

ineffective = not producing the intended result: an ineffective drug
ineffectual = lacking the ability to get things done: an ineffectual leader

effective = producing the intended result: an effective cure
effectual = able to bring about the desired effect, often in law: an effectual remedy
efficient = working well without waste: an efficient engine
efficacious = of a medicine or treatment, able to work as intended
affective = relating to moods and feelings: affective disorders

inflict = to impose something unpleasant: inflict pain on someone
afflict = to cause suffering to: afflicted by gout

insidious = harmful in a slow, hidden way: an insidious disease
invidious = likely to cause resentment: an invidious comparison

intense = extreme or strong: intense heat
intensive = thorough, concentrated: an intensive course

interment = burial: interment at dawn
internment = confinement, especially in wartime: internment camps

irrelevant = not connected with the matter: an irrelevant detail
irreverent = lacking respect: irreverent humor

judicial = relating to courts and judges: judicial review
judicious = showing good judgment: a judicious choice

lightning = the flash in a storm: struck by lightning
lightening = making lighter: lightening the load
lighting = the light in a place or the way it is arranged: soft lighting

luxuriant = growing thickly: luxuriant hair
luxurious = rich and comfortable: a luxurious hotel

marital = relating to marriage: marital status
martial = relating to war or fighting: martial arts

militate = to have force against: the facts militate against it
mitigate = to make less severe: mitigate the damage

noisome = offensive, foul-smelling: a noisome swamp
noisy = making much noise: a noisy party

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

preposition = a word such as in, on or by that links a noun to the sentence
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

wreak = to cause damage or harm: wreak havoc
wreck = to destroy; the remains of something destroyed: a train wreck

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

bimonthly = every two months, or less clearly twice a month
semimonthly = twice a month: semimonthly pay
biweekly = every two weeks, or less clearly twice a week
semiweekly = twice a week: a semiweekly paper

casual = relaxed, informal: casual clothes
causal = acting as a cause: a causal link

casualty = a person killed or hurt: no casualties
causality = the relation of cause and effect

climactic = forming a climax: the climactic scene
climatic = relating to climate: climatic zones

collision = a crash: a collision on the highway
collusion = secret cooperation to cheat: collusion between firms

command = to order; an order: command the troops
commend = to praise: commend her courage

compliant = obeying rules or requests: compliant with the law
complaint = an expression of dissatisfaction: file a complaint
complainant = a person who brings a complaint in court

confident = sure of oneself: confident of success
confidant = a trusted friend in whom one confides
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

empathy = sharing another's feelings by understanding them
sympathy = feeling sorry for another's trouble: sympathy for the victims

enormity = great wickedness: the enormity of the crime
enormousness = great size: the enormousness of the task

entomology = the study of insects
etymology = the study of word origins

equable = calm, even-tempered: an equable climate
equitable = fair and just: equitable shares

erupt = to burst out: the volcano erupted
irrupt = to burst in, or suddenly increase in number

especially = particularly, above all: especially in winter
specially = for a special purpose: specially made

exercise = physical activity; to use: daily exercise
exorcise = to drive out an evil spirit

fatal = causing death: a fatal accident
fateful = having far-reaching results: that fateful day

fewer = a smaller number of things you count: fewer cars
less = a smaller amount of what you measure: less traffic

flammable = easily set on fire: flammable liquids
inflammable = easily set on fire, the same as flammable and not its opposite
nonflammable = not easily set on fire

historic = important in history: a historic victory
historical = relating to history or the past: historical records

human = of people: human error
humane = kind and merciful: humane treatment

hypercritical = too critical: a hypercritical boss
hypocritical = claiming virtues one lacks: hypocritical politicians

immunity = protection from disease or from legal action
impunity = freedom from punishment: acting with impunity

impassable = impossible to cross: an impassable road
impossible = not able to happen or be done

imprudent = unwise: an imprudent loan
impudent = rude and disrespectful: an impudent reply

incite = to stir up: incite a riot
insight = deep understanding: insight into the problem

intelligent = able to learn and reason: an intelligent student
intelligible = able to be understood: barely intelligible speech

invaluable = extremely useful, beyond price: invaluable help
valuable = worth a lot: a valuable ring

regardless = without regard to: regardless of cost
irregardless = nonstandard; write regardless or irrespective
irrespective = not taking into account: irrespective of age

liable = legally responsible; also likely to, usually of something bad
libel = a false written statement that damages someone's reputation
likely = probably going to happen: rain is likely
slander = a false spoken statement that damages someone's reputation

literally = in the exact sense of the words: literally true
figuratively = in a symbolic, non-literal way: figuratively speaking

nauseous = feeling sick; once meant causing sickness: nauseous on the boat
nauseated = feeling sick to one's stomach: nauseated by the smell
nauseating = causing disgust or sickness: a nauseating smell

oral = spoken, or of the mouth: an oral exam
verbal = using words, spoken or written: a verbal agreement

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

track = a path or course; to follow: track the parcel
tract = an area of land; a short essay: a tract of forest

unexceptionable = beyond objection: unexceptionable conduct
unexceptional = ordinary: an unexceptional meal

urban = of a city: urban areas
urbane = polished and courteous: an urbane host

vocation = a calling or career: a vocation for teaching
avocation = a hobby: painting is his avocation
vacation = a holiday: a week's vacation

