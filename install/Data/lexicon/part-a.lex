their = belonging to them: their house
there = in or at that place; also opens there is and there are: over there; there is time
they're = short for they are: they're late

to = toward, as far as; also marks a verb: go to work; want to eat
too = also, or more than enough: me too; too hot to touch
two = the number 2: two cups of tea

principal = main, chief; also the head of a school or a sum lent: the principal reason
principle = a basic rule or belief: a matter of principle

stationary = not moving: a stationary car
stationery = writing paper, envelopes and the like: office stationery

complement = to complete or go well with; something that does so: the wine complements the fish
compliment = praise; to praise: she paid him a compliment

complementary = completing one another: complementary skills
complimentary = praising, or given free: complimentary tickets

discreet = careful not to embarrass or give away secrets: a discreet inquiry
discrete = separate, distinct: discrete steps

brake = a device that slows or stops; to slow down: hit the brakes
break = to split or damage; a pause: break a glass; a coffee break

peak = the top or highest point: the peak of the season
peek = a quick or secret look: take a peek
pique = to stir interest; a fit of resentment: pique her curiosity

hear = to take in sounds with the ear; hear, hear! shows agreement: I hear music
here = in or at this place: come here

whole = entire, complete: the whole day
hole = an opening or hollow: a hole in the road

its = belonging to it: the dog wagged its tail
it's = short for it is or it has: it's raining
its' = not a word; write its (of it) or it's (it is): its tail; it's late

your = belonging to you: your coat
you're = short for you are: you're welcome
yore = long ago, mostly in the phrase of yore: in days of yore

whose = of whom or of which: whose pen is this?
who's = short for who is or who has: who's there?

then = at that time, or next: first eat, then rest
than = used in comparisons: taller than me

lose = to fail to keep, or to be beaten: lose a key; lose a game
loose = not tight or fixed; free: a loose screw
loss = the act or fact of losing; what is lost: a loss of income
losing = failing to keep, or being beaten: losing weight; losing the game
loosing = setting free or letting fly; for failing to keep, write losing: loosing arrows
lost = past of lose; unable to find the way: we lost the match; lost in the woods

were = past of be with we, you and they: we were late; if I were you
we're = short for we are: we're ready
where = in or to what place: where is it?
wear = to have on the body; damage by use: wear a hat; wear and tear
ware = manufactured goods of one kind, often in compounds: glassware
weir = a low dam across a river: the water spilled over the weir

who = the subject form: who called? the man who called
whom = the object form: to whom it may concern; whom did you see?

whoever = any person who, as subject: whoever wins gets a prize
whomever = any person whom, as object: give it to whomever you like

lie = to recline (lay, lain), or to say what is false (lied): lie down
lay = to put down (laid, laid); also past of lie: lay the book down
lain = past participle of lie (recline): it had lain there for days
laid = past and past participle of lay (put down), never of lie: she laid the cards down
lye = a strong alkali used in making soap and in cleaning: soap made with lye
lei = a Hawaiian garland of flowers: a lei around her neck

sit = to be seated (sat, sat): sit down
sat = past and past participle of sit: we sat in the shade
set = to put or place (set, set): set the vase down

well = in a good way; healthy; a water source: she sings well
we'll = short for we will: we'll see
good = an adjective, of high quality or pleasing: a good book; I feel good

wont = a habit, or accustomed: as is his wont; she was wont to walk
won't = short for will not: it won't work
want = to wish for or desire; a lack: I want tea; for want of a nail

cant = insincere, pious talk, or the jargon of a group: political cant; for cannot, write can't
can't = short for cannot: I can't come

lets = allows: she lets us stay
let's = short for let us: let's go

shell = a hard outer case; to remove it: a snail's shell
she'll = short for she will: she'll call later

heal = to make or become healthy: the cut will heal
heel = the back of the foot; part of a shoe: a high heel
he'll = short for he will: he'll be there
hell = a place of torment; a very bad experience: the commute was hell

ill = sick; badly: she fell ill; ill at ease
i'll = short for I will or I shall: I'll phone you
aisle = a passage between rows of seats: the church aisle
isle = an island, in names and poetry: Isle Royale in Lake Superior

wed = to marry: they wed in June
we'd = short for we had or we would: we'd better go
weed = an unwanted plant: pull the weeds

id = the instinctive part of the mind, in psychology: the id and the ego
i'd = short for I had or I would: I'd like that
eyed = looked at closely: she eyed the cake

shed = a small hut; to cast off: a garden shed; shed old skin
she'd = short for she had or she would: she'd left

theirs = belonging to them: the choice is theirs
their's = not standard English; write theirs: the choice is theirs
there's = short for there is or there has: there's a cat

ones = plural of one: the blue ones; loved ones
one's = belonging to one, anyone: do one's best

hers = belonging to her: the book is hers
her's = not standard English; write hers: the book is hers

ours = belonging to us: the house is ours
our's = not standard English; write ours: the house is ours
hours = more than one hour: two hours late

our = belonging to us: our house
hour = sixty minutes: an hour late
are = present of be with we, you and they: they are late

yours = belonging to you: is this yours?
your's = not standard English; write yours: is this yours?

years = more than one year: ten years ago
year's = of one year: a year's salary
years' = of several years: five years' experience

days = more than one day: three days
day's = of one day: a day's work
days' = of several days: two days' notice
daze = a stunned, confused state: in a daze

weeks = more than one week: two weeks later
week's = of one week: a week's pay
weeks' = of several weeks: four weeks' leave

months = more than one month: six months ago
month's = of one month: a month's rent
months' = of several months: three months' notice

parents = more than one parent, or a mother and father: ask your parents
parent's = of one parent: a parent's consent
parents' = of both parents or of several: my parents' house

others = other people or things: help others
other's = of the other one: each other's hands
others' = of other people: others' opinions

people's = of people: the people's choice
peoples = nations or ethnic groups: the peoples of Europe; not the possessive of people

mens = Latin for mind, used in the legal term mens rea; for of men, write men's: prove mens rea
men's = of men: the men's team

ad = short for advertisement: a job ad
add = to join on or sum up: add salt; add the figures

aid = help; to help: first aid; to aid the poor
aide = an assistant to an official: a senior aide

ail = to trouble, or to be ill: what ails you?
ale = a kind of beer: a pint of pale ale

air = the gases we breathe; a manner: fresh air
heir = one who inherits: heir to the throne
ere = before, in old or poetic use: ere long
err = to make a mistake: to err is human; err on the side of caution

allowed = permitted: dogs are not allowed
aloud = out loud, so others hear: read aloud

altar = a table used in worship: the church altar
alter = to change: alter the plan

ant = a small insect that lives in colonies: ants at the picnic
aunt = the sister of a parent, or an uncle's wife: my aunt and uncle

anti = a person opposed to something; as a prefix, against: antiwar
ante = a stake put up before play; as a prefix, before: raise the ante; antebellum

arc = a curved line; part of a circle: the ball flew in an arc
ark = a large boat, as in Noah's ark; a sacred chest: the Ark of the Covenant

ascent = a climb or rise: the ascent of Everest
assent = agreement; to agree: she nodded in assent

ate = past of eat, never after have: we ate early
eight = the number 8: eight o'clock
eaten = past participle of eat: have you eaten?

auger = a tool for boring holes: drill with an auger
augur = to be a sign of what is to come; a seer in ancient Rome: it augurs well

aural = of hearing or the ear: aural skills
oral = spoken, or of the mouth: an oral exam
verbal = in words, spoken or written; often used for spoken: a verbal warning

bail = money paid for release before trial; to scoop water out: released on bail
bale = a large tied bundle: a bale of hay

bait = food used to lure; to lure or torment: fish bait
bate = to hold back or lessen; now almost only as bated, in bated breath: wait with bated breath

bated = held back: wait with bated breath, that is, hardly breathing
baited = with bait on it; teased: a baited hook

ball = a round object; a formal dance: kick the ball
bawl = to cry or shout loudly: the baby began to bawl

bald = without hair: a bald head
bawled = cried or shouted loudly: he bawled at us
balled = made into a ball: balled fists

band = a group of musicians; a strip: a rubber band
banned = forbidden: smoking is banned

bare = uncovered, naked; to uncover: bare feet; bare your soul
bear = to carry or endure; a large animal: bear with me

bard = a poet: Shakespeare, the Bard of Avon
barred = blocked, forbidden: barred from entry

baron = a noble; a powerful owner: a media baron
barren = unable to bear crops or young: barren land

base = a bottom or support; morally low: the base of a lamp
bass = the lowest voice or range, rhymes with face; a fish, rhymes with mass: a bass guitar

bazaar = a market or a sale for charity: a church bazaar
bizarre = very strange: a bizarre story

be = to exist; a linking verb: to be or not to be
bee = a stinging insect that makes honey: busy as a bee

beach = a sandy or pebbly shore: a day at the beach
beech = a tree with smooth gray bark: a beech forest

beat = to strike, defeat or whisk; a rhythm: beat the champion; beat the eggs
beet = a root vegetable: sugar beet

beer = an alcoholic drink brewed from malt: a cold beer
bier = a stand for a coffin: the coffin lay on a bier

bell = a ringing device: church bell
belle = a beautiful woman: the belle of the ball

berry = a small juicy fruit: a ripe berry
bury = to put in the ground; to hide: bury the treasure

berth = a bed on a ship or train; a place to moor; keep clear in give a wide berth: a lower berth
birth = being born: date of birth

billed = charged by an invoice: we were billed twice
build = to construct: build a house

bite = to cut with the teeth; a mouthful: a bite of the apple
byte = a unit of computer data, usually eight bits: a file of 200 bytes
bight = a bend in a coast; a loop in a rope: the bight of the bay

blew = past of blow: the wind blew
blue = the color of a clear sky: a blue shirt
blown = past participle of blow: blown away

bloc = a group of nations or parties acting together: a voting bloc
block = a solid piece; to obstruct: a block of wood; block the road

boar = a male pig; a wild pig: a wild boar
bore = to drill; to weary; a dull person: bore a hole; the talk bored me
boor = a rude, ill-mannered person: a drunken boor

board = a flat piece of wood; a governing body: the board met
bored = weary and uninterested: bored at work
broad = wide; general: broad shoulders; in broad terms

boarder = a lodger: take in boarders
border = an edge or boundary: the border with Canada

bold = brave; heavy type: in bold
bowled = rolled a ball, as in bowling; in bowled over, amazed: she was bowled over

bolder = more daring: a bolder plan
boulder = a large rock: a boulder blocked the trail

boos = shouts of disapproval: boos from the crowd
booze = alcoholic drink (informal): too much booze

born = brought into life: born in 1990
borne = carried or endured: costs borne by the buyer

borough = a self-governing town or district; one of New York City's five: the borough of Queens
burrow = a hole dug by an animal; to dig: a rabbit burrow
burro = a small donkey: a pack burro

bow = to bend, or a ship's front, rhymes with cow; a looped knot, rhymes with go: take a bow
bough = a large branch of a tree: apples on the bough
beau = a boyfriend or admirer; said like bow, the knot: her latest beau

boy = a male child: a boy of ten
buoy = a floating marker at sea; to keep up: buoyed by the news

brews = makes beer by boiling and fermenting, or tea by steeping; plots: he brews his own beer
bruise = a mark left by a blow: a bruise on the arm

bread = food baked from flour: a loaf of bread
bred = past of breed; raised or produced: born and bred

bridal = of a bride or a wedding: a bridal gown
bridle = a horse's headgear; to bristle with anger: she bridled at the remark

broach = to raise a subject: broach the topic
brooch = a decorative pin: a silver brooch

brood = young birds of one hatching; to worry: brood over it
brewed = made by soaking, boiling or fermenting: freshly brewed coffee

brows = foreheads or eyebrows: knitted brows
browse = to look through casually: browse the shelves

bruit = to spread a rumor: it was bruited about that she would quit
brute = a savage person or beast: a cruel brute

but = however; except: small but strong
butt = the thick end; a target of jokes: the butt of jokes

buy = to purchase: buy bread
by = near; through the act of: by the door; written by her
bye = goodbye; a free pass to the next round: the team had a bye

callous = unfeeling, cruel: a callous remark
callus = a patch of hard, thick skin: a callus on her heel

cannon = a large gun: fire the cannon
canon = a rule or accepted body of works; a clergyman: the literary canon

canvas = a strong cloth: a canvas bag
canvass = to seek votes or opinions: canvass voters

capital = a chief city; wealth; an uppercase letter: the capital of Peru
capitol = a building where a legislature meets: the state capitol

carat = a unit of weight for gems; in British use also gold purity: a two-carat diamond
caret = a mark (^) showing where to insert text: insert a caret
carrot = an orange root vegetable: carrot cake
karat = a measure of the purity of gold, the US spelling: 18-karat gold

cast = to throw; the actors in a play; a mold: cast a vote
caste = a hereditary social class: the caste system

ceiling = the top surface of a room; an upper limit: a price ceiling
sealing = closing tightly: sealing the envelope

cellar = an underground room: a wine cellar
seller = one who sells: the seller accepted our offer

cent = a hundredth of a dollar: not a cent left
scent = a smell: the scent of roses
sent = past of send: I sent it

sense = a faculty like sight; good judgment; meaning: common sense; it makes sense
cents = hundredths of a dollar: ten cents
scents = smells; perfumes: the scents of spring
since = from a past time until now; because: since Monday; since you asked

cereal = grain; a breakfast food made from it: a bowl of cereal
serial = in a series; a story told in parts: serial number

cession = the giving up of land or rights: cession of territory
session = a meeting or period of activity: a court session

chance = luck; a possibility: a good chance
chants = songs or cries repeated over and over: chants from the crowd

check = a bank order to pay (US); to verify: check the facts
cheque = the British spelling of check, the bank order to pay: write check in American use

cheap = low in price: cheap seats
cheep = a young bird's chirp; to chirp: the chicks cheep

chased = ran after: the dog chased the cat
chaste = pure; abstaining from sex: a chaste kiss

chili = a hot pepper; a spicy stew: a bowl of chili
chilly = rather cold: a chilly morning
chile = a spelling of chili used in the American Southwest: green chile

choir = a group of singers: the church choir
quire = twenty-four or twenty-five sheets of paper: a quire of paper

choral = sung by or written for a choir: choral music
coral = a hard sea growth; a pinkish color: a coral reef

chord = notes played together; a line across a circle: a G major chord; strike a chord
cord = a thin rope or cable: vocal cords; an extension cord
cored = with the core removed: cored apples

chute = a sloping channel; short for parachute: a laundry chute
shoot = to fire a weapon; to film; a young plant: shoot a film; green shoots

cite = to quote or refer to: cite a case
sight = vision; something seen: a sight for sore eyes
site = a place or location; short for website: a construction site

clause = a part of a sentence or of a contract: a penalty clause
claws = sharp nails of an animal: the cat's claws

climb = to go up: climb the stairs
clime = a climate or region, in poetry: sunnier climes

coarse = rough; crude: coarse sand; coarse language
course = a route, a series of lessons, or part of a meal; also in of course: a course in French

colonel = an army officer's rank, said like kernel: Colonel Jones
kernel = a seed or core: a kernel of truth

coo = the soft sound of a dove; to speak softly: the doves coo
coup = a sudden seizure of power; a triumph: a military coup
coupe = a car with two doors and a fixed roof: a sports coupe

council = an elected or advisory body: the city council
counsel = advice; a lawyer; to advise: seek legal counsel
consul = a government official who looks after citizens abroad: the US consul

councilor = a member of a council (US spelling; British councillor): a city councilor
counselor = an adviser (US spelling; British counsellor): a school counselor

coward = a person without courage: don't be a coward
cowered = crouched in fear: the dog cowered in the corner

creak = a squeaking sound; to make one: the door creaks
creek = a small stream: fish in the creek

crews = groups of workers: film crews
cruise = a voyage for pleasure; to travel steadily: a Caribbean cruise

cue = a signal; a billiard stick: miss your cue
queue = a waiting line of tasks or, chiefly in Britain, of people; to line up: a print queue

currant = a small dried grape, or a small tart berry: red currant jelly
current = present; a flow of water or electricity: current events

cymbal = a brass plate struck in music: a crash of cymbals
symbol = a sign that stands for something: a symbol of peace

dam = a barrier holding back water: the dam burst
damn = to condemn; a mild curse: damned by faint praise

dear = loved; also the opening word of a letter: a dear friend; Dear Ms. Lee
deer = an animal with antlers: a herd of deer

dense = thick; slow to understand: dense fog
dents = hollows made by blows: dents in the car door

dew = water drops formed at night: morning dew
do = to perform; in make do, to manage with what one has: do your best; we'll make do
due = owed or expected: rent is due; due to rain

die = to stop living; one of a pair of dice: the die is cast
dye = to color; a coloring substance: hair dye

died = stopped living: she died in 1900
dyed = colored: dyed hair

dying = ceasing to live: a dying plant
dyeing = coloring with dye: dyeing fabric

doe = a female deer or rabbit: a doe and her fawn
dough = flour mixed with water; slang for money: knead the dough

done = finished; past participle of do: the work is done
dun = a dull grayish brown; to demand payment: a dun horse

draft = a first version; cold air; to conscript: a first draft
draught = British spelling of draft (air, beer, a ship's depth); US writing uses draft: a cold draft

dual = double, twofold: dual controls
duel = a fight between two: fought a duel

ducked = lowered the head quickly: he ducked under the branch
duct = a tube or channel: duct tape

earn = to gain by work: earn a living
urn = a vase, often for ashes; a large container for hot drinks: a coffee urn

ewe = a female sheep: the ewe and her lamb
you = the person or people spoken to: thank you
yew = an evergreen tree with red berries: a yew hedge

aye = yes, in votes: the ayes have it
eye = the organ of sight: keep an eye on it

facts = things known to be true: check the facts
fax = a copy sent over a phone line: send a fax

faint = weak, dim; to pass out: a faint hope
feint = a pretend attack meant to mislead: a feint to the left

fair = just; pale; a show or market: a fair price
fare = the price of a trip; to get along or manage: bus fare; how did you fare?

fairy = a tiny magical being: a fairy tale
ferry = a boat carrying people across water: take the ferry

fate = destiny: a cruel twist of fate
fete = a festival; to honor: feted by critics

faun = a mythical being, part man and part goat: a faun in the woods
fawn = a young deer; to flatter in a servile way: fawn over the boss

faze = to disturb or unsettle: nothing fazes her
phase = a stage in a process; to bring in or out by stages: phase one; phase out

fazed = disturbed, put off balance: she was not fazed
phased = done in stages: a phased return to work

feat = an achievement: a feat of skill
feet = plural of foot: sore feet

find = to discover: find a key
fined = made to pay a penalty: fined for speeding

fir = an evergreen tree: a fir tree
fur = an animal's hairy coat: a fur coat

fisher = one who fishes; a dark, weasel-like animal of northern forests: a fisher's den
fissure = a long narrow crack: a fissure in the rock

flair = a natural talent: a flair for design
flare = a bright flame or signal; to blaze or widen: tempers flared

flea = a small jumping insect: the dog has fleas
flee = to run away: flee the city

flecks = small spots: flecks of paint
flex = to bend or tighten: flex your muscles

flew = past of fly: the bird flew off
flu = influenza: a bad case of the flu
flue = a duct in a chimney: open the flue
flown = past participle of fly: she has flown home

floe = a sheet of floating ice: a polar bear on an ice floe
flow = to move like a liquid; a steady stream: the river flows; cash flow

flour = ground grain used for baking: a cup of flour
flower = a blossom: a bunch of flowers

for = meant to go to or be used by; because: a gift for you
four = the number 4: four wheels
fore = the front; a golfer's warning shout: come to the fore

foreword = an introduction to a book, often by another author: a foreword by the editor
forward = toward the front; ahead: move forward

forte = a strong point, said FORT or FOR-tay: tact is her forte
fort = a strong building or post guarded by soldiers: hold down the fort

forth = onward, out: go forth; and so forth
fourth = number four in a series: the fourth floor

foul = disgusting; against the rules: a foul smell; a foul in soccer
fowl = a bird kept for meat or eggs: wild fowl

franc = the currency of Switzerland; formerly of France: the Swiss franc
frank = open and honest: a frank discussion

frees = releases, lets go: the court frees the prisoner
freeze = to turn to ice: the lake will freeze
frieze = a decorated band along a wall: a marble frieze

friar = a member of a religious order: a Franciscan friar
fryer = a pot or appliance for frying; a young chicken for frying: an air fryer

gait = a manner of walking: a slow, steady gait
gate = a hinged barrier in a fence: shut the gate

gamble = to bet: gamble at the casino
gambol = to skip or frolic: lambs gambol in the field

genes = units of heredity: inherited genes
jeans = pants made of denim: a pair of blue jeans

gibe = a taunt; to jeer: cruel gibes
jibe = to agree (US informal), or to swing a sail across: the facts don't jibe
jive = a style of jazz and dance; to tease (informal); for agree, write jibe: dance the jive

gilt = covered thinly with gold: a gilt frame
guilt = responsibility for wrongdoing: proof of guilt

gored = pierced by a horn: gored by a bull
gourd = a hard-skinned fruit, often dried: a gourd for water

gorilla = a large ape: a gorilla at the zoo
guerrilla = a member of an irregular fighting force: guerrilla war

grate = a metal frame; to shred; to irritate: grate cheese
great = large; very good: a great idea

grisly = horrible, gruesome: a grisly crime
grizzly = a large brown bear; streaked with gray: a grizzly bear

groan = a low moan: a groan of pain
grown = past participle of grow: fully grown
grew = past of grow: the town grew fast

guessed = past of guess: I guessed right
guest = a visitor: a house guest

guise = an outward appearance: under the guise of
guys = men, or people in general (informal); ropes holding a tent: you guys

hail = pellets of ice; to greet or call; hail from, to come from: a hailstorm; hail a taxi
hale = healthy: hale and hearty

hair = strands growing from the skin: brush your hair
hare = an animal like a large rabbit: the tortoise and the hare; a harebrained scheme

hall = a corridor or large room: a concert hall
haul = to pull; an amount taken: a big haul

hangar = a shed for aircraft: the plane is in the hangar
hanger = a frame for hanging clothes: a coat hanger

hart = a male deer: the hart and the hind
heart = the organ that pumps blood; the center: the heart of the city

hay = dried grass for animals: a bale of hay
hey = an informal call or greeting: hey, wait for me

heard = past of hear: I heard it
herd = a group of animals: a herd of cows

heroin = an addictive drug made from morphine: heroin addiction
heroine = a female hero: the heroine of the novel

hertz = a unit of frequency, one cycle a second: 60 hertz
hurts = causes pain: my back hurts

hew = to chop or cut; hew to, to keep closely to: hew wood; hew to the rules
hue = a color or shade: a reddish hue

hi = hello: hi there
high = tall; far up: a high wall

higher = comparative of high: prices are higher
hire = to employ; in British use also to rent: hire a lawyer

him = the object form of he: tell him
hymn = a song of praise: sing a hymn

hoard = a hidden store; to store up: hoard food
horde = a large crowd: a horde of tourists

hoarse = rough and husky in voice: hoarse from shouting
horse = a large animal that people ride: ride a horse

hoes = garden tools for weeding: rakes and hoes
hose = a flexible tube; stockings: a garden hose

hold = to grasp, keep or contain: hold my hand; the jar holds a quart
holed = made a hole in; in holed up, hiding or sheltering: holed up in a cabin

holy = sacred: holy water
wholly = entirely: wholly wrong
holey = full of holes: holey socks

humerus = the bone of the upper arm: a fractured humerus
humorous = funny: a humorous story

hurdle = a barrier to jump in a race; an obstacle: clear the last hurdle
hurtle = to move very fast, often out of control: the car hurtled down the hill

idle = not working; lazy: idle machines
idol = an object of worship; a star: a pop idol
idyll = a happy, peaceful scene or time: a rural idyll

in = inside: in the box
inn = a small hotel or tavern, often in the country: a roadside inn

instance = an example or case: for instance
instants = moments: a few instants later

jam = a fruit spread; a crowd or blockage: a traffic jam
jamb = a side post of a door or window: the door jamb

knead = to work dough with the hands: knead the dough
need = to require: I need help
kneed = struck with the knee: kneed in the stomach

knew = past of know: I knew it
new = not old: a new car
gnu = an African antelope, the wildebeest: a herd of gnus
known = past participle of know: had I known

knight = a medieval soldier; a title: a knight in armor
night = the time of darkness: late at night

knit = to make fabric with needles and yarn: knit a sweater
nit = the egg of a louse: check the child for nits

know = to be aware of: I know
no = not any; the opposite of yes: no time

knows = is aware of: she knows
nose = the organ of smell: a runny nose
noes = votes against: the noes have it

lacks = is without: he lacks skill
lax = loose, not strict: lax security

lam = escape, in on the lam, fleeing the law: the robbers are on the lam
lamb = a young sheep: gentle as a lamb

lays = puts down, present of lay: she lays the book down; but he lies in bed
laze = to relax idly: laze on the beach

leach = to drain away with water seeping through: nutrients leach from soil
leech = a bloodsucking worm; a parasite: a leech on society

lead = to guide (led, led); a metal, said like led: lead the way
led = past and past participle of lead (guide): she led the team

leak = an escape of liquid or information: a gas leak
leek = a vegetable like an onion: leek soup

lean = thin; to incline: lean meat; lean on me
lien = a legal claim on property as security for a debt: a lien on the house

leased = rented: leased offices
least = smallest: at least

lends = gives for a time: she lends me her car
lens = a curved glass that focuses light: a camera lens

lessen = to reduce: lessen the risk
lesson = a period of teaching: a piano lesson

levee = an embankment against floods: the levee broke
levy = a tax; to impose one: levy a tax

lichen = a growth on rocks and trees: rocks covered in lichen
liken = to compare: liken him to a fox

links = connections; a golf course: web links
lynx = a wild cat with tufted ears: a lynx in the snow

lo = look (old use): lo and behold
low = not high: low prices

load = a burden or amount carried: a heavy load
lode = a vein of ore: the mother lode
lowed = mooed, as cattle do: the cows lowed

locks = fastenings; tresses of hair: change the locks
lox = thin slices of brined or cured salmon: bagels and lox

loot = stolen goods; to plunder: the thieves hid the loot
lute = an old stringed instrument: play the lute

lumbar = of the lower back: lumbar support
lumber = sawn timber (US); to move heavily and clumsily: a lumberyard; the bear lumbered off

made = past of make: made in Italy
maid = a female servant: a hotel maid

mail = letters and packages sent through the postal system; to send them: check the mail
male = of the sex that fathers young: a male lion

main = chief: the main road
mane = long hair on a horse's or lion's neck: the lion's mane

maize = corn, the cereal plant: fields of maize
maze = a network of paths; a puzzle: lost in a maze

mall = a shopping center: meet at the mall
maul = to injure by tearing; a heavy hammer: mauled by a bear

manner = a way of doing: in a friendly manner
manor = a large country house: the lord of the manor

mantel = a shelf above a fireplace: photos on the mantel
mantle = a cloak; a role taken over: take up the mantle

mare = a female horse: a mare and her foal
mayor = the head of a town or city: the mayor of Chicago

marry = to wed: marry in June
merry = cheerful: merry Christmas

marshal = an officer; to arrange in order: marshal the facts
martial = of war or fighting: martial law; martial arts
marital = of marriage: marital status

massed = gathered in a mass: massed troops
mast = a tall pole for sails: the ship's mast

mat = a small rug or pad: wipe your feet on the mat
matte = dull, not glossy: a matte finish

mean = unkind; average; to intend: a mean trick; I mean it
mien = a person's bearing or look: a serious mien

meat = animal flesh as food: meat and potatoes
meet = to come together: meet at noon
mete = to hand out, often punishment: mete out justice

medal = a metal disc given as an award: a gold medal
meddle = to interfere: don't meddle
metal = a hard substance such as iron: metal pipes
mettle = courage and spirit: test your mettle

mews = cries of a cat; also a row of stables turned into homes: the kitten's mews
muse = a source of inspiration; to ponder: muse on the past

might = may possibly; power: it might rain
mite = a tiny creature; a small child or amount: dust mites

mince = to chop finely; not mince words, speak plainly: mince the garlic
mints = candies; places that make coins: breath mints

mind = the seat of thought; to care about: never mind
mined = dug from the ground: mined coal

miner = one who works in a mine: a coal miner
minor = lesser; a person under legal age: a minor injury

missal = a book of prayers for Mass: a leather missal
missile = a weapon thrown or fired: a guided missile

missed = failed to hit or catch; felt a lack: missed the bus
mist = fine drops in the air; light fog: morning mist

moan = a low sound of pain; to complain: moan about the weather
mown = past participle of mow: a freshly mown lawn

moat = a ditch around a castle: cross the moat
mote = a speck: a mote of dust

mode = a way or manner: a mode of transport
mowed = past of mow, cut grass: he mowed the lawn

moose = a large deer of North America: a bull moose
mousse = a light creamy dessert; a hair foam: chocolate mousse

morning = the early part of the day: good morning
mourning = grieving for the dead: in mourning

mucous = an adjective, of or producing mucus: a mucous membrane
mucus = the noun, the slimy matter from the nose and the like: a cough with mucus

muscle = tissue that moves the body: a pulled muscle
mussel = a shellfish with a dark shell: steamed mussels

mustard = a yellow spicy paste: ham with mustard
mustered = gathered: mustered courage

naval = of a navy: a naval base
navel = the belly button: a navel orange; navel-gazing

nave = the main part of a church: walk down the nave
knave = a rogue; the jack in cards: a lying knave

nay = no, a vote against; in formal style, or rather: the nays have it
neigh = the sound a horse makes: the horse neighed

nicks = small cuts: nicks on the blade
nix = to cancel or refuse (informal): the boss nixed the plan

none = not one, not any: none of them
nun = a woman in a religious order: a Catholic nun

oar = a pole with a blade for rowing: pull on the oars
or = introduces an alternative: tea or coffee
ore = rock containing metal: iron ore

ode = a lyric poem addressed to someone or something: an ode to joy
owed = past of owe, had to pay back: I owed him five dollars

oh = an exclamation: oh no
owe = to be in debt: owe money

one = the number 1: one apple
won = past of win: we won

overdo = to do too much: don't overdo it
overdue = late, past the due date: an overdue bill

overseas = abroad: work overseas
oversees = supervises: she oversees the project

paced = walked up and down; set the speed of: she paced the room
paste = a soft mixture; to stick on: tomato paste

pact = an agreement: a peace pact
packed = filled; crowded: a packed room

pail = a bucket: a pail of water
pale = light in color; a fence stake or boundary: pale skin; beyond the pale

pain = suffering: back pain
pane = a sheet of glass in a window: a broken pane

pair = two of a kind: a pair of shoes
pare = to trim or peel: pare costs
pear = a sweet fruit: a ripe pear

palate = the roof of the mouth; the sense of taste: a refined palate
palette = a painter's board of colors; a range of colors: a muted palette
pallet = a platform for moving goods; a straw bed: a pallet of bricks

passed = past and past participle of the verb pass: we passed the test; time passed
past = never a verb: gone by; beyond: the past week; walk past the store

patience = calm endurance: lose patience
patients = people under medical care: the doctor's patients

pause = a short stop: pause for breath
paws = animals' feet: muddy paws

peace = freedom from war or disturbance: peace talks; peace of mind
piece = a part or portion: a piece of cake; but peace of mind

peal = a loud ringing: a peal of bells
peel = the skin of fruit; to strip it off: peel an orange

pearl = a gem formed in an oyster: a pearl necklace
purl = a knitting stitch: knit one, purl one

pedal = a foot lever; to work pedals, as on a bike: the brake pedal; backpedal; soft-pedal
peddle = to sell goods from place to place: peddle wares

peer = an equal; to look closely: peer review
pier = a structure built out over water: fish off the pier

phrase = a group of words: a catchy phrase
frays = wears thin at the edges; fights: the rope frays

pi = the ratio of a circle's circumference to its diameter: pi is about 3.14
pie = a baked dish with a crust: apple pie

pistil = the female part of a flower: the pistil and the stamens
pistol = a handgun: a loaded pistol

plain = simple; a flat area: plain English
plane = an aircraft; a flat surface; a tool for smoothing wood: board the plane

plait = a braid of hair: her hair in a plait
plate = a flat dish; a sheet of metal: a dinner plate

pleas = appeals; answers to a charge: guilty pleas
please = a polite word; to satisfy: please sit; hard to please

plum = a fruit; something desirable: a plum job
plumb = exactly vertical; to explore deeply: plumb the depths

pole = a long rod; an end of the earth's axis: the North Pole
poll = a vote or survey: an opinion poll

populace = a noun, the people of a place: the whole populace
populous = an adjective, having many people: a populous city

pore = a tiny opening in skin; to study closely: pore over a book, not pour over
pour = to make flow: pour the tea
poor = lacking money; of low quality: poor families; a poor excuse
poring = studying closely, used with over: poring over the map, not pouring over
pouring = making flow, or raining hard: pouring the coffee; it's pouring outside
pored = studied closely, past of pore, used with over: she pored over the contract
poured = past of pour, made flow: she poured the tea; for studied closely, write pored

praise = approval; to express it: high praise
prays = speaks to a god: she prays daily
preys = hunts: preys on the weak

pray = to speak to a god; to hope: pray for rain
prey = an animal hunted for food; to hunt: birds of prey

presence = the fact of being in a place; bearing: your presence is requested
presents = gifts: birthday presents

pride = self-respect; a group of lions: swallow your pride
pried = looked nosily; levered open: pried the lid off

prince = the son of a monarch: the crown prince
prints = marks made by pressing; printed copies or pictures: fingerprints; art prints

profit = gain: a net profit
prophet = one who foretells; a religious teacher: a prophet of doom

pros = advantages; professionals: pros and cons
prose = ordinary written language, not verse: clear prose

quarts = units of liquid volume, a quarter of a gallon each: two quarts of milk
quartz = a hard mineral: a quartz watch

quay = a landing place beside water, said like key: boats tied at the quay
key = a tool for locks; a vital part: key issues

rack = a frame or shelf; to torment: a coat rack; rack your brains
wrack = ruin or wreckage; seaweed: wrack and ruin

rain = water falling from clouds: heavy rain
reign = the rule of a monarch; to rule: the queen's long reign
rein = a strap to control a horse; control: free rein; rein in spending

raiser = one who raises, often in compounds: a cattle raiser; a fundraiser
razor = a sharp tool for shaving: a disposable razor

rap = a sharp knock; a style of music: rap on the door
wrap = to cover or fold around: wrap a gift

rapt = completely absorbed: rapt attention
wrapped = covered or enclosed: wrapped in paper
rapped = knocked sharply: rapped on the door

read = to look at and grasp written words; its past is said like red: read a book
reed = a tall grass; part of some wind instruments: reeds by the pond
red = the color of blood: a red light

real = actual, genuine: a real diamond
reel = a spool; to stagger: a fishing reel
really = truly, very; the adverb: really good, not real good

residence = a home: an official residence
residents = people who live in a place: local residents

rest = repose; the remainder: take a rest
wrest = to pull away by force: wrest control

retch = to try to vomit: the smell made him retch
wretch = an unhappy or vile person: a poor wretch

review = an assessment; to examine again: a book review
revue = a show of songs and sketches: a musical revue

rheum = watery discharge from the eyes or nose: eyes full of rheum
room = a space within a building; space: no room

right = correct; opposite of left; an entitlement: human rights
rite = a ceremony: a rite of passage
write = to form words on paper: write a letter
wright = a maker, in compounds: playwright, shipwright

ring = a band or circle; to sound a bell (rang, rung): ring the bell
wring = to twist and squeeze (wrung, wrung): wring out a towel
rang = past of ring: the phone rang
rung = past participle of ring; a step of a ladder: it had rung
wrung = past and past participle of wring: he wrung his hands

road = a route for vehicles: a dirt road
rode = past of ride: she rode the bus
rowed = moved a boat with oars: we rowed across the lake

roe = fish eggs; a small deer: salmon roe
row = a line, as of seats or crops; to propel with oars: in a row; a hard row to hoe

role = a part played: a leading role
roll = to turn over; a small loaf of bread; a list: roll the dice; roll call

root = the part of a plant underground; an origin: the root of the problem
route = a way taken: a bus route
rout = a crushing defeat; to defeat utterly: the game was a rout

rose = a flower; past of rise: the sun rose
rows = lines of things: rows of seats
risen = past participle of rise: prices have risen

rote = mechanical repetition: learn by rote
wrote = past of write: she wrote a letter
written = past participle of write: she has written

rough = not smooth; approximate: a rough guess
ruff = a frilled collar: a lace ruff

rued = regretted: she rued the day
rude = impolite: a rude reply

rye = a grain: rye bread
wry = dryly humorous: a wry smile

sac = a pouch in an animal or plant: an egg sac
sack = a large bag; to dismiss from a job: a sack of potatoes

sachet = a small scented bag, or a small sealed packet: a lavender sachet
sashay = to walk in a showy way: she sashayed across the room

sail = a sheet that catches wind; to travel by boat: set sail
sale = the act of selling; reduced prices: for sale
cell = a small room; the smallest unit of life: a prison cell
sell = to give in return for money: sell a car

scene = a view; a part of a play: the crime scene
seen = past participle of see, used after have or be: I have seen it
saw = past of see; a cutting tool: I saw it

scull = an oar; a light rowing boat: she rowed a single scull
skull = the bone of the head: a fractured skull

sea = a large body of salt water: swim in the sea
see = to perceive with the eyes: see a movie

seam = a line where pieces join: a seam in a shirt
seem = to appear: you seem tired

sear = to scorch: sear the meat
seer = a prophet: the seer foretold the war

seas = large bodies of salt water: the seven seas
sees = perceives: she sees clearly

seed = a plant's means of reproduction: sow seeds
cede = to give up: cede territory

serf = a laborer bound to the land: medieval serfs
surf = breaking waves; to ride them: surf the waves

serge = a strong twilled fabric: a blue serge suit
surge = a sudden rush: a power surge

sew = to stitch with thread (sewed, sewn): sew on a button
so = therefore; to such a degree: so tired
sow = to plant seed, said like so; a female pig, rhymes with cow: sow the seeds

shear = to clip wool or hair from; to cut through metal: shear sheep
sheer = utter; very steep; thin: sheer luck

shoe = a covering for the foot: tie your shoe
shoo = a cry to drive away animals; to drive them away: shoo the flies away
shoo-in = a sure winner: she is a shoo-in for the job

shone = past of shine, gave off light: the sun shone
shown = past participle of show: as shown above
shined = polished: he shined his shoes

sic = thus in the original; marks a quoted error: it's [sic] own
sick = ill: sick leave

side = a surface or edge; a team: the left side
sighed = breathed out deeply: she sighed with relief

sighs = deep breaths out: sighs of relief
size = how big something is: shoe size

sign = a notice or mark; to write one's name: sign here
sine = a ratio in trigonometry: the sine of 30 degrees

sink = to go down under a surface; a basin with a drain: the boat began to sink
sync = short for synchronization; in sync, matching in time: out of sync with the music

slay = to kill: slay the dragon
sleigh = a sled pulled by horses or reindeer: a sleigh ride

sleight = skill in deceiving: sleight of hand
slight = small; to snub: a slight delay

soar = to fly high: prices soar
sore = painful: a sore throat

soared = rose high: sales soared
sword = a long bladed weapon: draw your sword

sole = only; the bottom of a foot; a fish: the sole owner
soul = the spirit: body and soul

soled = given soles: soled boots
sold = past of sell: we sold the house

some = an amount of: some water
sum = a total: a large sum

son = one's male child: father and son
sun = the star we orbit: the sun set

staid = sedate, dull: a staid manner
stayed = remained: stayed home

stair = a step: climb the stairs
stare = to look fixedly: don't stare

stake = a post; a share or bet: a stake in the firm
steak = a thick slice of meat: a rare steak

steal = to take without right: steal a car
steel = a strong alloy of iron: a steel bridge

stile = steps over a fence: climb over the stile
style = a manner or fashion: a style of writing

straight = not bent; directly: a straight line
strait = a narrow sea passage; difficulty; also in straitjacket, straitlaced: in dire straits

succor = help in need: give succor to refugees
sucker = one easily fooled; a shoot from a root: a sucker for flattery

suede = soft leather with a napped finish: suede shoes
swayed = moved to and fro; persuaded: swayed by the argument

suite = a set of rooms, furniture or programs, said like sweet: a hotel suite
sweet = sugary; pleasant: a sweet tooth
suit = a set of clothes; a lawsuit; a set of cards, as in follow suit: a business suit

tacks = short nails; changes of course in sailing: carpet tacks
tax = a levy paid to the state: income tax

tail = the rear part: a dog's tail
tale = a story: a fairy tale

taper = to narrow; a thin candle: the legs taper at the ankle
tapir = a hoofed animal with a short trunk: a tapir at the zoo

taught = past of teach: she taught math
taut = pulled tight: a taut rope

tea = a hot drink made from leaves: a cup of tea
tee = a peg for a golf ball: tee off

team = a group working together: the home team
teem = to swarm or pour: teeming with fish

teas = kinds or servings of tea: herbal teas
tease = to make fun of playfully: tease your brother
tees = pegs for golf balls: a box of tees

tear = a drop from the eye, rhymes with tier; to rip, rhymes with bear: tear the page
tier = a level or layer: a three-tier cake
tare = the weight of an empty container: subtract the tare

tense = tight, nervous; a verb form: the past tense
tents = portable shelters: pitch the tents

tern = a seabird: terns nesting on the beach
turn = to rotate; a chance: your turn

throes = violent pangs; the hardest part: in the throes of change
throws = tosses: she throws the ball

throne = a monarch's chair: the heir to the throne
thrown = past participle of throw: he was thrown off his horse

tic = an involuntary twitch: a nervous tic
tick = a clock's sound; a small mark; a parasite: the tick of the clock; a deer tick

tide = the rise and fall of the sea; tide over, to help through: high tide; tide me over
tied = fastened; equal in score: the game was tied

time = the passing of hours: on time
thyme = a cooking herb: a sprig of thyme

toad = an amphibian like a frog: a warty toad
towed = pulled behind: the car was towed

toe = a digit of the foot; to toe the line is to obey the rules: stub a toe
tow = to pull behind a vehicle or boat: a tow truck; for obey, write toe the line

told = past of tell: she told me
tolled = rang slowly, as a bell: the bell tolled

tort = a civil wrong that gives a right to sue: the tort of negligence
torte = a rich cake: a chocolate torte

troop = a group of soldiers or people: a troop of scouts
troupe = a company of performers: a dance troupe

trooper = a cavalry soldier; in the US, a state police officer: a state trooper
trouper = a reliable, uncomplaining person: a real trouper

trussed = tied up tightly: a trussed chicken
trust = confidence; a legal arrangement: a family trust

undo = to reverse or unfasten: undo a knot; undo the damage
undue = excessive: undue delay

vain = proud of one's looks; useless: in vain
vane = a blade moved by wind or water: a weather vane
vein = a blood vessel; a streak: in the same vein

vale = a valley: a green vale
veil = a thin covering for the face; to hide: a bridal veil

vial = a small bottle: a vial of medicine
vile = very bad; disgusting: a vile smell

vice = a moral fault; deputy; in British use also a bench clamp: vice president
vise = a clamp for holding work, the US spelling: tighten the vise

wade = to walk through water: wade across the stream
weighed = measured the weight of; considered: weighed the options

wail = a long cry; to cry: a wail of grief
whale = a large sea mammal: a blue whale

waist = the middle of the body: a narrow waist
waste = to use carelessly; trash or unwanted material: waste time; toxic waste

waive = to give up a right or rule: waive the fee
wave = a moving ridge of water; to move the hand: wave goodbye

waiver = a document giving up a right: sign a waiver
waver = to hesitate or sway: his support wavered

war = armed conflict: the Civil War
wore = past of wear: she wore a hat

wares = goods for sale: peddle your wares
wears = has on: she wears a hat
where's = short for where is or where has: where's my key?

warn = to alert to danger: warn the neighbors
worn = past participle of wear; damaged by use: a worn carpet

wax = a soft substance used in candles; to grow, of the moon: the moon waxes
whacks = hits hard: he whacks the ball

way = a route or method: the way home
weigh = to find the weight of; to consider: weigh the options
whey = the liquid left when milk curdles: curds and whey

weak = not strong: weak tea
week = seven days: next week

weather = the state of the air: bad weather
whether = if, introducing alternatives: whether or not

weave = to make cloth by crossing threads: weave a basket
we've = short for we have: we've finished

wet = covered with water: wet paint
whet = to sharpen or stimulate: whet your appetite

which = what one of a set; also opens a clause set off by commas: which one?; my car, which is red
witch = a woman said to use magic: a witch's broom
that = opens a clause that picks out the noun, with no commas: the car that I sold

while = during the time that; a period: a while ago
wile = a cunning trick: charmed by her wiles
whilst = while, in British use; American writing keeps while: whilst abroad

whine = a high complaint or sound: stop whining
wine = a drink made from grapes: a glass of wine

whirled = spun around: the dancers whirled
world = the earth: around the world

whit = the smallest amount: not a whit
wit = cleverness with words: a quick wit

whoa = a call to stop: whoa, slow down
woe = great sorrow: a tale of woe

wood = the material of trees; a forest: a wood fire
would = past of will; for wishes and conditions: I would like tea; it would help

wreak = to cause harm or damage (wreaked, wreaked): wreak havoc
reek = to smell strongly; a stench: the room reeks of smoke
wreck = to destroy; a ruined thing: a car wreck
wrought = old past of work; made or shaped: wrought iron; not the past of wreak

yoke = a wooden bar joining two oxen; a burden: the yoke of tyranny
yolk = the yellow part of an egg: an egg yolk

you'll = short for you will: you'll see
yule = Christmas: the yule log

drank = past of drink, not used after have: she drank tea; she has drunk it
drunk = past participle of drink; also intoxicated: I have drunk it; he was drunk

sank = past of sink: the ship sank
sunk = past participle of sink: it has sunk

swam = past of swim: we swam
swum = past participle of swim: I have swum

sang = past of sing: she sang
sung = past participle of sing: it was sung

shrank = past of shrink: the shirt shrank
shrunk = past participle of shrink: it has shrunk

began = past of begin: it began at six
begun = past participle of begin: it has begun
begin = to start (began, begun): begin the test; the show has begun

sprang = past of spring: he sprang up
sprung = past participle of spring: the trap has sprung

stank = past of stink: the room stank
stunk = past participle of stink: it has stunk for days

broke = past of break; also having no money: it broke; I'm broke until Friday
broken = past participle of break: it is broken

spoke = past of speak; a rod of a wheel: she spoke softly
spoken = past participle of speak: she has spoken

stole = past of steal; a long scarf: he stole a car
stolen = past participle of steal: a stolen car

froze = past of freeze: the lake froze
frozen = past participle of freeze; very cold: frozen food

drove = past of drive; a large herd: she drove home
driven = past participle of drive; very ambitious: a driven student

gave = past of give: she gave me a book
given = past participle of give; specified: at a given time

fell = past of fall; to cut down: the vase fell; fell a tree
fallen = past participle of fall: prices have fallen

went = past of go, never after have: we went home
gone = past participle of go: she has gone home

ran = past of run, never after have: he ran fast
run = to move fast; its own past participle: I have run a mile

took = past of take, never after have: she took the bus
taken = past participle of take: the seat is taken

forgot = past of forget: I forgot
forgotten = past participle of forget: I had forgotten

hid = past of hide: he hid the key
hidden = past participle of hide; concealed: hidden costs

shook = past of shake: she shook hands
shaken = past participle of shake; upset: shaken by the news

tore = past of tear (rip): he tore the page
torn = past participle of tear (rip): a torn page

dived = past of dive: she dived into the pool
dove = a bird of peace; also a past of dive in American use: she dove in

dragged = past of drag: he dragged the box
drug = a medicine or narcotic; not standard as the past of drag: a new drug

pleaded = the standard past of plead: he pleaded guilty
pled = a past of plead used in American speech and law: he pled guilty

bad = poor; unwell; used after feel and other linking verbs: I feel bad
badly = in a bad way (adverb): she played badly

myself = for emphasis, or when I is the subject: I did it myself; not a stand-in for me
me = the object form of I: they invited Sam and me; between you and me

alot = not standard; write a lot (many) or allot (to share out): a lot of people
allot = to share out or assign: allot an hour to each task

alright = an informal spelling of all right, which formal writing keeps: it's all right

hisself = not standard; write himself: he did it himself
himself = the reflexive or emphatic form of he: he hurt himself

theirselves = not standard; write themselves: they did it themselves
themselves = the reflexive or emphatic form of they: they helped themselves

choose = to pick, present tense, rhymes with lose: choose a card
chose = past of choose, rhymes with rose: she chose the red one
chosen = past participle of choose: I have chosen
chews = bites and grinds with the teeth: the dog chews bones

use = to employ for a purpose: use a pen; for formerly, write used to, not use to
used = past of use; in used to, formerly or accustomed: I used to swim; used to it

suppose = to think or assume: I suppose so; after be, write supposed to
supposed = thought or said to be; in be supposed to, ought: we were supposed to go

an = the form of a before a vowel sound: an apple; an hour
and = joins words or clauses: bread and butter

been = past participle of be, after have: I have been there
being = present participle of be; a creature: being late; a human being
bean = a seed eaten as food, or its pod: green beans

core = the central part: the core of an apple; core values
corps = a body of people or troops, said like core: the press corps
corpse = a dead body: the corpse was found at dawn

finally = at last, or in the end: finally home
finely = into small pieces; delicately: finely chopped

gild = to cover with gold: gild the lily
guild = an association of craftsmen or tradespeople: the writers guild

whither = to what place, in old use: whither are you bound?
wither = to dry up and shrivel: the plants withered

forbear = to hold back from doing: forbear to comment
forebear = an ancestor: our forebears

rifle = a long gun; to search hastily, often to steal: rifled through the drawers
riffle = to flick through pages or cards: riffle through a book

pidgin = a simple mixed language used between speakers of different tongues: pidgin English
pigeon = a plump gray bird common in cities: feed the pigeons

ado = fuss or trouble: without further ado
adieu = goodbye, borrowed from French: bid adieu

calendar = a chart of the days and months: mark the calendar
colander = a bowl with holes for draining food: drain the pasta in a colander

click = a short sharp sound; to press a mouse button: click the link
clique = a small, exclusive group: a high-school clique

shudder = to shake from fear or cold: shudder at the thought
shutter = a hinged cover for a window; part of a camera: close the shutters

yea = yes, in a vote: yeas and nays
yeah = yes, in casual speech: yeah, sure
yay = a cry of joy (informal): yay, we won

heed = to pay attention to: heed the warning
he'd = short for he had or he would: he'd left

parish = a church district: the parish priest
perish = to die or be destroyed: perish in the fire

breach = a break or gap; the breaking of a law or promise: a breach of contract
breech = the back part of a gun barrel; buttocks first, of a birth: a breech birth

bullion = gold or silver in bars: gold bullion
bouillon = a clear broth: chicken bouillon

solder = a metal melted to join metal parts; to join with it: solder the wires
soldier = a member of an army: a young soldier

sundae = ice cream with toppings: a hot fudge sundae
sunday = the day after Saturday, written with a capital S: on Sunday

assistance = help: financial assistance
assistants = helpers: two research assistants

attendance = being present, or the number present: attendance was high
attendants = people who serve or accompany others: flight attendants

incidence = the rate at which something happens: a high incidence of flu
incidents = events, often troubling ones: two incidents last week

innocence = freedom from guilt; lack of experience: proved her innocence
innocents = people who are guiltless or naive: the slaughter of the innocents

adolescence = the years between childhood and adulthood: a difficult adolescence
adolescents = young people in their teens: programs for adolescents

independence = freedom from control by others: Independence Day
independents = voters or candidates who belong to no party: appeal to independents

adherence = sticking to a rule, plan or belief: adherence to the rules
adherents = followers or supporters: adherents of the faith
adhesion = sticking together physically: the tape's adhesion

deterrence = prevention by fear of the results: nuclear deterrence
deterrents = things that discourage an act: locks are good deterrents

racket = a strung frame used in tennis; a loud noise; a dishonest scheme: a tennis racket
racquet = a variant spelling of racket, the strung frame used in tennis and squash: a squash racquet

